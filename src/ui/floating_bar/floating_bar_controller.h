#pragma once

#include <QPoint>
#include <memory>
#include <optional>

#include "store/wrenfold_store.h"

class QRect;

namespace wrenfold {

class FloatingBarView;
class FloatingPanel;

inline constexpr int kFloatingBarWidth = 360;
inline constexpr int kFloatingBarHeight = 34;

// Where the floating bar first appears, in screen coordinates that grow downwards: 372 points
// left of the visible area's right edge, with its bottom 38 points below the visible area's
// top.
QPoint floatingBarInitialPosition(const QRect& visibleArea);

// The floating app bar. Its panel is made on first show and then kept for the life of the
// program, so hiding it only takes it off the screen and showing it again keeps where the user
// dragged it. Whether it shows is never saved.
class FloatingBarController {
 public:
  FloatingBarController();
  ~FloatingBarController();

  // Brings the bar to the front, making it bound to `store` the first time.
  void showOrUpdate(const std::shared_ptr<WrenfoldStore>& store);
  void hide();
  // The quick menu's and the studio's toggle.
  void toggle(const std::shared_ptr<WrenfoldStore>& store);

  bool isVisible() const;
  // Absent until first shown.
  FloatingPanel* panel() const { return panel_.get(); }
  FloatingBarView* stripView() const { return strip_; }

 private:
  std::unique_ptr<FloatingPanel> panel_;
  FloatingBarView* strip_ = nullptr;
};

}  // namespace wrenfold
