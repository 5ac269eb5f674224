#include "desktop/item_face_cache.h"

#include "platform/sim/drawing/status_item_rendering.h"
#include "ui/image_pixmap.h"

namespace wrenfold {

const QPixmap& ItemFaceCache::face(const sim::SimStatusItem& item, const sim::ScreenState& screen,
                                   std::int64_t localTime) {
  sim::FaceInputs inputs = sim::faceInputs(item, screen, localTime);
  auto [kept, isNew] = faces_.try_emplace(item.windowNumber);
  Face& cached = kept->second;
  if (isNew || cached.drawnFrom != inputs) {
    cached =
        Face{std::move(inputs), pixmapFromImage(sim::renderStatusItem(item, screen, localTime))};
  }
  return cached.pixmap;
}

}  // namespace wrenfold
