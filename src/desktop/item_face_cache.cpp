#include "desktop/item_face_cache.h"

#include <unordered_set>

#include "platform/sim/drawing/status_item_rendering.h"
#include "ui/image_pixmap.h"

namespace wrenfold {
namespace {

sim::SimStatusItem withoutPlace(sim::SimStatusItem item) {
  item.x = 0;
  item.y = 0;
  item.onScreen = true;
  return item;
}

}  // namespace

const QPixmap& ItemFaceCache::face(const sim::SimStatusItem& item, const sim::ScreenState& screen,
                                   std::int64_t localTime) {
  const std::int64_t minute = sim::showsTime(item) ? localTime / 60 : 0;
  sim::SimStatusItem drawnFrom = withoutPlace(item);
  auto [kept, isNew] = faces_.try_emplace(item.windowNumber);
  Face& cached = kept->second;
  if (isNew || cached.drawnFrom != drawnFrom || cached.screen != screen ||
      cached.minute != minute) {
    cached = Face{std::move(drawnFrom), screen, minute,
                  pixmapFromImage(sim::renderStatusItem(item, screen, localTime))};
  }
  return cached.pixmap;
}

void ItemFaceCache::keepOnly(const std::vector<sim::SimStatusItem>& shown) {
  std::unordered_set<std::uint32_t> shownNumbers;
  for (const sim::SimStatusItem& item : shown) shownNumbers.insert(item.windowNumber);
  std::erase_if(faces_, [&](const auto& entry) { return !shownNumbers.contains(entry.first); });
}

}  // namespace wrenfold
