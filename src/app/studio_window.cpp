#include "app/studio_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/studio_summary_view.h"

namespace wrenfold {

StudioWindow::StudioWindow(std::shared_ptr<WrenfoldStore> store, std::function<void()> closed)
    : closed_(std::move(closed)) {
  setWindowTitle(QString::fromUtf8(kStudioWindowTitle));
  resize(1240, 780);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new StudioSummaryView(std::move(store), this));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
  closed_();
}

}  // namespace wrenfold
