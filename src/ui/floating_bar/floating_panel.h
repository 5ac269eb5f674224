#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

namespace wrenfold {

// A small frameless window that floats above every other window, shows without taking the
// focus or activating the program, and moves when its background is dragged. The widgets on
// it keep their own clicks; only presses on the background start a move.
class FloatingPanel : public QWidget {
 public:
  explicit FloatingPanel(QWidget* content);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where the press was, relative to the panel's origin, while a move is under way.
  std::optional<QPoint> grabOffset_;
};

}  // namespace wrenfold
