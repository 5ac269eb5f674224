#include "ui/strip_slot_ranges.h"

#include <algorithm>
#include <string>

#include "base/ascii_case.h"

namespace wrenfold {

namespace {

constexpr double kMaximumScale = 1.12;
constexpr double kMinimumSlotWidth = 20.0;

}  // namespace

double stripAvailableWidth(double stripWidth) {
  if (stripWidth < 400) return 384;
  return std::max(stripWidth - 2 * kStripHorizontalPadding, 360.0);
}

double naturalSlotWidth(const MenuBarItemFields& item) {
  const std::string bundle = asciiLowercased(item.bundleId);
  if (bundle.find("com.ilsen.displays") != std::string::npos) return 54;
  if (bundle.find("wrenfold") != std::string::npos) return 34;
  if (item.controlCenterDefaultsKey == "Clock") return 146;
  if (item.controlCenterDefaultsKey == "UserSwitcher") return 138;
  return std::clamp(item.width, 26.0, 168.0);
}

std::vector<StripSlotRange> computeSlotRanges(ItemListView items, double availableW) {
  std::vector<double> natural;
  natural.reserve(items.size());
  double total = 0;
  for (const MenuBarItemRecord& item : items) {
    natural.push_back(naturalSlotWidth(item.fields()));
    total += natural.back();
  }
  const double scale = std::min(total >= 1 ? availableW / total : availableW, kMaximumScale);
  const double leftover = std::max(availableW - scale * std::max(total, 1.0), 0.0);

  std::vector<StripSlotRange> laidOut;
  laidOut.reserve(items.size());
  double x = leftover;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double width = std::max(scale * natural[i], kMinimumSlotWidth);
    laidOut.push_back({static_cast<int>(i), items[i], x, x + width});
    x += width;
  }
  return laidOut;
}

}  // namespace wrenfold
