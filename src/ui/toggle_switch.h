#pragma once

#include <QAbstractButton>

namespace wrenfold {

// A labelled on/off switch in the system's style: the text, then a capsule whose knob slides to
// the right and fills with the accent colour when on.
class ToggleSwitch : public QAbstractButton {
 public:
  explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;
};

}  // namespace wrenfold
