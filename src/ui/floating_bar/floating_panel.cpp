#include "ui/floating_bar/floating_panel.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace wrenfold {

FloatingPanel::FloatingPanel(QWidget* content)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  grabOffset_ = event->globalPosition().toPoint() - pos();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
  if (grabOffset_) move(event->globalPosition().toPoint() - *grabOffset_);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent*) { grabOffset_.reset(); }

}  // namespace wrenfold
