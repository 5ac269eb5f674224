#pragma once

#include <QLabel>

namespace wrenfold {

// One line of text that ends in "…" where it does not fit. Its width never pushes the layout
// wider.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The text, and the same as help so that what the end hides can be read.
  void setFullText(const QString& text);

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wrenfold
