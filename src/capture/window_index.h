#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "capture/status_window.h"
#include "capture/window_identity_cache.h"

namespace wrenfold {

// How a special rule knows its application's window by the window's title.
enum class TitleTest { equals, contains, swiftBar, raycast };

struct TitleRule {
  TitleTest test = TitleTest::equals;
  std::string_view text;
};

bool titlePasses(const TitleRule& rule, const StatusItemWindow& window);

// The scan's status-item windows, indexed for the questions the matching rules ask for every
// Accessibility child: which unclaimed window lies nearest an x, which is the first with a
// title, which is the first last seen as an item of an application. Walking the whole list for
// each child would make a scan grow with the square of the menu bar. Every answer is the one a
// walk through the list in its order gives. Lives for one scan, over windows,
// claims and identities that outlive it; the claims grow as the scan pairs windows, and only
// claimed windows have their identities rewritten meanwhile, which no answer looks at.
class WindowIndex {
 public:
  WindowIndex(const std::vector<StatusItemWindow>& windows,
              const std::unordered_set<std::uint32_t>& claimed,
              const WindowIdentityMap& identities);

  const StatusItemWindow& operator[](std::size_t index) const { return windows_[index]; }

  // Among the unclaimed windows within `kNear` points of `x` that `accept` takes, the nearest;
  // the earlier in the list on a tie.
  template <typename Accept>
  std::optional<std::size_t> nearest(double x, const Accept& accept) const;

  // The first unclaimed window, in list order, whose title passes `rule` and that `accept` takes.
  template <typename Accept>
  std::optional<std::size_t> firstTitled(const TitleRule& rule, const Accept& accept);

  // The first unclaimed window, in list order, whose identity names `bundleId`.
  std::optional<std::size_t> firstKnownAs(std::string_view bundleId);

  static constexpr double kNear = 22.0;

 private:
  // Windows in list order, and how many at the front are known to be claimed: a claim is never
  // taken back within a scan.
  struct Queue {
    std::vector<std::size_t> indices;
    std::size_t claimedFront = 0;
  };

  // A window's place along the menu bar, for finding the windows near an x by bisection.
  struct Place {
    double x;
    std::size_t index;
  };

  bool isClaimed(std::size_t index) const { return claimed_.contains(windows_[index].wid); }
  Queue& titled(const TitleRule& rule);
  template <typename Accept>
  std::optional<std::size_t> first(Queue& queue, const Accept& accept);

  const std::vector<StatusItemWindow>& windows_;
  const std::unordered_set<std::uint32_t>& claimed_;
  const WindowIdentityMap& identities_;
  // By x, then list order; a window whose x is not a number is near nothing and left out.
  std::vector<Place> byX_;
  // Built on first use: most scans ask few of these questions, or none.
  std::map<std::pair<TitleTest, std::string>, Queue> byTitle_;
  std::optional<std::unordered_map<std::string, Queue>> byKnownBundle_;
};

template <typename Accept>
std::optional<std::size_t> WindowIndex::nearest(double x, const Accept& accept) const {
  if (!std::isfinite(x)) return std::nullopt;
  // One point more on each side than the exact test allows: rounding is monotonic, so no window
  // the test takes lies outside, and the test then decides as it always did.
  const double from = x - (kNear + 1.0);
  const double to = x + (kNear + 1.0);
  auto place = std::lower_bound(byX_.begin(), byX_.end(), from,
                                [](const Place& p, double bound) { return p.x < bound; });
  std::optional<std::size_t> best;
  double bestDistance = 0;
  for (; place != byX_.end() && place->x <= to; ++place) {
    const double distance = std::abs(place->x - x);
    if (!(distance <= kNear)) continue;
    if (best && (distance > bestDistance || (distance == bestDistance && place->index > *best))) {
      continue;
    }
    if (isClaimed(place->index) || !accept(windows_[place->index])) continue;
    best = place->index;
    bestDistance = distance;
  }
  return best;
}

template <typename Accept>
std::optional<std::size_t> WindowIndex::firstTitled(const TitleRule& rule, const Accept& accept) {
  return first(titled(rule), accept);
}

template <typename Accept>
std::optional<std::size_t> WindowIndex::first(Queue& queue, const Accept& accept) {
  while (queue.claimedFront < queue.indices.size() &&
         isClaimed(queue.indices[queue.claimedFront])) {
    ++queue.claimedFront;
  }
  for (std::size_t at = queue.claimedFront; at < queue.indices.size(); ++at) {
    const std::size_t index = queue.indices[at];
    if (!isClaimed(index) && accept(windows_[index])) return index;
  }
  return std::nullopt;
}

}  // namespace wrenfold
