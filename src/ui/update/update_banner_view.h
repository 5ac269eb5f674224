#pragma once

#include <QFrame>
#include <memory>

#include "ui/update/update_observation.h"
#include "update/update_checker.h"

class QLabel;
class QPushButton;

namespace wrenfold {

class ElidedLabel;

// News of a newer release, with the buttons that install it or show what is new. It takes no
// space while no newer release is known.
class UpdateBannerView : public QFrame {
 public:
  UpdateBannerView(std::shared_ptr<UpdateChecker> store, bool compact, QWidget* parent = nullptr);

  QLabel* tag() const { return tag_; }
  ElidedLabel* line() const { return line_; }
  QPushButton* updateNowButton() const { return updateNow_; }
  QPushButton* whatsNewButton() const { return whatsNew_; }
  QLabel* updatingLabel() const { return updating_; }

 private:
  void redraw();

  std::shared_ptr<UpdateChecker> store_;
  bool compact_;
  QLabel* tag_;
  ElidedLabel* line_;
  QPushButton* updateNow_;
  QPushButton* whatsNew_;
  QLabel* updating_;
  UpdateObservation observation_;
};

}  // namespace wrenfold
