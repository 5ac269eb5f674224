#include "ui/floating_bar/floating_bar_controller.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "ui/floating_bar/floating_bar_view.h"
#include "ui/floating_bar/floating_panel.h"

namespace wrenfold {

QPoint floatingBarInitialPosition(const QRect& visibleArea) {
  constexpr int kFromRightEdge = 372;
  constexpr int kBottomBelowTop = 38;
  return {visibleArea.x() + visibleArea.width() - kFromRightEdge,
          visibleArea.y() + kBottomBelowTop - kFloatingBarHeight};
}

FloatingBarController::FloatingBarController() = default;

FloatingBarController::~FloatingBarController() = default;

void FloatingBarController::showOrUpdate(const std::shared_ptr<WrenfoldStore>& store) {
  if (!panel_) {
    strip_ = new FloatingBarView(store, [this] { hide(); });
    panel_ = std::make_unique<FloatingPanel>(strip_);
    panel_->setFixedSize(kFloatingBarWidth, kFloatingBarHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      panel_->move(floatingBarInitialPosition(screen->availableGeometry()));
    }
  }
  panel_->show();
  panel_->raise();
}

void FloatingBarController::hide() {
  if (panel_) panel_->hide();
}

void FloatingBarController::toggle(const std::shared_ptr<WrenfoldStore>& store) {
  if (isVisible()) {
    hide();
  } else {
    showOrUpdate(store);
  }
}

bool FloatingBarController::isVisible() const { return panel_ && panel_->isVisible(); }

}  // namespace wrenfold
