#pragma once

#include <QMenu>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/item_face_cache.h"
#include "desktop/world_change_watch.h"
#include "platform/platform.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold {

// The simulated Mac's menu bar at 1:1 above a strip of desktop: the notch, every status item as
// the window server draws it, and whatever moves them (an apply's Command-drags, the spacer
// pushing hidden items away) as it happens. The user can click items and Command-drag them, with
// Ctrl or Meta standing for Command, and plug the Mac into another display from the desktop's
// right-click menu.
class DesktopMenuBarView : public QWidget {
 public:
  static constexpr int kDesktopBelowMenuBar = 140;

  DesktopMenuBarView(std::shared_ptr<sim::SimulatedMac> mac, Platform platform,
                     QWidget* parent = nullptr);

  QSize sizeHint() const override;

  // Where a menu of the program's own status item opens: under its left edge, in global
  // coordinates; the view's corner when the item is not on screen.
  QPoint ownItemMenuPosition() const;

  // What a right click on the desktop opens: displays to plug the Mac into as its main screen,
  // the one it has now checked. The caller owns it.
  std::unique_ptr<QMenu> buildScreenMenu();

  // The Mac this view is the screen of.
  const std::shared_ptr<sim::SimulatedMac>& mac() const { return mac_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct DrawnItem {
    std::uint32_t windowNumber = 0;
    double x = 0;
    double width = 0;
    bool visible = false;
    bool onScreen = false;
    bool showsTime = false;
    bool operator==(const DrawnItem&) const = default;
  };

  void repaintWhenTheBarChanged();
  QRegion changedArea(const std::vector<DrawnItem>& before,
                      const std::vector<DrawnItem>& after) const;
  std::vector<DrawnItem> barNow() const;
  void updateClocks();
  void post(InputEventType type, QPointF position, bool withCommand);
  void plugInScreen(double width, double height, bool notch);
  double menuBarHeight() const;

  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
  QTimer clockTick_;
  std::vector<DrawnItem> lastDrawn_;
  ItemFaceCache faces_;
  std::int64_t lastClockMinute_ = -1;
  WorldChangeWatch worldChanges_{mac_, this, [this] { repaintWhenTheBarChanged(); }};
  bool commandDragging_ = false;
};

}  // namespace wrenfold
