#pragma once

#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sim/drawing/status_item_rendering.h"

namespace wrenfold {

// The status items' faces as the window server draws them, each kept until something it is drawn
// from changes. A drag repaints the bar many times a second with the same faces at new places,
// and drawing a face is most of the cost of a frame.
class ItemFaceCache {
 public:
  const QPixmap& face(const sim::SimStatusItem& item, const sim::ScreenState& screen,
                      std::int64_t localTime);
  // Forgets the faces of the items that are gone.
  template <typename Item>
  void keepOnly(const std::vector<Item>& present) {
    std::erase_if(faces_, [&](const auto& entry) {
      return std::ranges::none_of(
          present, [&](const Item& item) { return item.windowNumber == entry.first; });
    });
  }

 private:
  struct Face {
    sim::FaceInputs drawnFrom;
    QPixmap pixmap;
  };
  std::unordered_map<std::uint32_t, Face> faces_;
};

}  // namespace wrenfold
