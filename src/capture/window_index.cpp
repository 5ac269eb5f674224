#include "capture/window_index.h"

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

bool titlePasses(const TitleRule& rule, const StatusItemWindow& window) {
  switch (rule.test) {
    case TitleTest::equals:
      return window.name == rule.text;
    case TitleTest::contains:
      return contains(window.name, rule.text);
    case TitleTest::swiftBar:
      return containsIgnoringAsciiCase(window.name, "swiftbar") ||
             containsIgnoringAsciiCase(window.name, "murmur");
    case TitleTest::raycast:
      return contains(window.name, "raycast") || contains(window.name, "obsidian") ||
             contains(window.name, "menu-bar");
  }
  return false;
}

WindowIndex::WindowIndex(const std::vector<StatusItemWindow>& windows,
                         const std::unordered_set<std::uint32_t>& claimed,
                         const WindowIdentityMap& identities)
    : windows_(windows), claimed_(claimed), identities_(identities) {
  byX_.reserve(windows.size());
  for (std::size_t index = 0; index < windows.size(); ++index) {
    if (!std::isnan(windows[index].x)) byX_.push_back({windows[index].x, index});
  }
  std::ranges::sort(byX_, [](const Place& left, const Place& right) {
    return left.x < right.x || (left.x == right.x && left.index < right.index);
  });
}

std::optional<std::size_t> WindowIndex::firstKnownAs(std::string_view bundleId) {
  if (!byKnownBundle_) {
    byKnownBundle_.emplace();
    for (std::size_t index = 0; index < windows_.size(); ++index) {
      auto identity = identities_.find(windows_[index].wid);
      if (identity != identities_.end()) {
        (*byKnownBundle_)[identity->second.bundleId].indices.push_back(index);
      }
    }
  }
  auto known = byKnownBundle_->find(std::string(bundleId));
  if (known == byKnownBundle_->end()) return std::nullopt;
  return first(known->second, [](const StatusItemWindow&) { return true; });
}

WindowIndex::Queue& WindowIndex::titled(const TitleRule& rule) {
  auto [entry, added] = byTitle_.try_emplace({rule.test, std::string(rule.text)});
  if (added) {
    for (std::size_t index = 0; index < windows_.size(); ++index) {
      if (titlePasses(rule, windows_[index])) entry->second.indices.push_back(index);
    }
  }
  return entry->second;
}

}  // namespace wrenfold
