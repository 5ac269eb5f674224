#include "desktop/item_face_cache.h"

#include "platform/sim/drawing/status_item_rendering.h"
#include "ui/image_pixmap.h"

namespace wrenfold {

const QPixmap& ItemFaceCache::face(const sim::SimStatusItem& item, const sim::ScreenState& screen,
                                   std::int64_t localTime) {
  const std::int64_t minute = sim::showsTime(item) ? localTime / 60 : 0;
  auto [kept, isNew] = faces_.try_emplace(item.windowNumber);
  Face& cached = kept->second;
  // Where the item stands is no part of its face.
  cached.drawnFrom.x = item.x;
  cached.drawnFrom.y = item.y;
  cached.drawnFrom.onScreen = item.onScreen;
  if (isNew || cached.drawnFrom != item || cached.screen != screen || cached.minute != minute) {
    cached =
        Face{item, screen, minute, pixmapFromImage(sim::renderStatusItem(item, screen, localTime))};
  }
  return cached.pixmap;
}

}  // namespace wrenfold
