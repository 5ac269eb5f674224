#include "capture/kept_records.h"

#include <cmath>
#include <utility>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

constexpr double kSamePlace = 14.0;

}  // namespace

KeptRecords::KeptRecords(std::size_t expected) {
  records_.reserve(expected);
  ids_.reserve(expected);
  placesByBundle_.reserve(expected);
}

void KeptRecords::keep(MenuBarItemFields fields) {
  const MenuBarItemRecord& record = records_.emplace_back(std::move(fields));
  ids_.insert(record->id);
  if (std::isfinite(record->x)) placesByBundle_[record->bundleId].insert(record->x);
  if (record->controlCenterDefaultsKey)
    controlCenterKeys_.insert(*record->controlCenterDefaultsKey);
  keptMidi_ = keptMidi_ || containsIgnoringAsciiCase(record->appName, "midi");
}

bool KeptRecords::repeat(const MenuBarItemFields& candidate) const {
  if (ids_.contains(candidate.id)) return true;
  if (nearOneOfItsApplication(candidate)) return true;
  if (candidate.controlCenterDefaultsKey &&
      controlCenterKeys_.contains(*candidate.controlCenterDefaultsKey)) {
    return true;
  }
  return keptMidi_ && containsIgnoringAsciiCase(candidate.appName, "midi");
}

bool KeptRecords::nearOneOfItsApplication(const MenuBarItemFields& candidate) const {
  const double x = candidate.x;
  if (!(x > 0) || !std::isfinite(x)) return false;
  auto places = placesByBundle_.find(candidate.bundleId);
  if (places == placesByBundle_.end()) return false;
  // One point more on each side than the exact test allows: rounding is monotonic, so no place
  // the test takes lies outside, and the test then decides as it always did.
  for (auto place = places->second.lower_bound(x - (kSamePlace + 1.0));
       place != places->second.end() && *place <= x + (kSamePlace + 1.0); ++place) {
    if (std::abs(*place - x) < kSamePlace) return true;
  }
  return false;
}

}  // namespace wrenfold
