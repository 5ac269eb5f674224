#include "app/studio_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "app/update_footer_area.h"
#include "ui/studio_footer_row.h"
#include "ui/wrenfold_horizontal_studio_view.h"

namespace wrenfold {

StudioWindow::StudioWindow(std::shared_ptr<WrenfoldStore> store, LoginItem& loginItem,
                           std::shared_ptr<TernUpdateChecker> updates, Hooks hooks)
    : closed_(std::move(hooks.closed)),
      view_(new WrenfoldHorizontalStudioView(
          std::move(store), loginItem,
          {.toggleFloatingBar = std::move(hooks.toggleFloatingBar), .quit = std::move(hooks.quit)},
          this)),
      updateArea_(new UpdateFooterArea(std::move(updates), view_->footer())) {
  view_->footer()->updateSlot()->addWidget(updateArea_);
  setWindowTitle(QString::fromUtf8(kStudioWindowTitle));
  resize(1240, 780);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
  view_->resetViewState();
  if (closed_) closed_();
}

}  // namespace wrenfold
