#include "shell/studio_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/studio_footer_row.h"
#include "ui/studio_style.h"
#include "ui/studio_view.h"
#include "ui/update/update_footer_area.h"

namespace wrenfold {

// The opening look is set through the palette alone, and holds no text: the studio's look comes
// with the view, and setting it up, or loading the fonts to measure a line, would put its cost
// back in front of the first frame.
StudioWindow::StudioWindow() {
  setWindowTitle(QString::fromUtf8(kStudioWindowTitle));
  QPalette palette;
  palette.setColor(QPalette::Window, studio_style::kWindow);
  setPalette(palette);
  setAutoFillBackground(true);
  resize(1240, 780);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

StudioWindow::StudioWindow(std::shared_ptr<WrenfoldStore> store,
                           std::shared_ptr<UpdateChecker> updates, Hooks hooks)
    : StudioWindow() {
  fill(std::move(store), std::move(updates), std::move(hooks));
}

void StudioWindow::fill(std::shared_ptr<WrenfoldStore> store,
                        std::shared_ptr<UpdateChecker> updates, Hooks hooks) {
  closed_ = std::move(hooks.closed);
  view_ = new StudioView(
      std::move(store),
      {.toggleFloatingBar = std::move(hooks.toggleFloatingBar), .quit = std::move(hooks.quit)},
      this);
  updateArea_ = new UpdateFooterArea(std::move(updates), view_->footer());
  view_->footer()->updateSlot()->addWidget(updateArea_);
  layout()->addWidget(view_);
  view_->show();
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
  if (view_) view_->resetViewState();
  if (closed_) closed_();
}

}  // namespace wrenfold
