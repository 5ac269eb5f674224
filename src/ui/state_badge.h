#pragma once

#include <QColor>
#include <QLabel>

namespace wrenfold {

// A small capsule of bold text in one accent colour, marking a state such as "MOVED".
class StateBadge : public QLabel {
 public:
  StateBadge(const QString& text, const QColor& color, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
};

}  // namespace wrenfold
