#pragma once

#include <QWidget>
#include <memory>

#include "ui/update/update_observation.h"
#include "update/update_checker.h"

class QPushButton;

namespace wrenfold {

class ElidedLabel;
class UpdateBannerView;

// The studio footer's part about updates: the banner, the outcome of the last check or
// installation step, and the "Check Updates" button.
class UpdateFooterArea : public QWidget {
 public:
  explicit UpdateFooterArea(std::shared_ptr<UpdateChecker> checker, QWidget* parent = nullptr);

  UpdateBannerView* banner() const { return banner_; }
  ElidedLabel* statusText() const { return statusText_; }
  QPushButton* checkUpdatesButton() const { return checkUpdates_; }

 private:
  void redraw();

  std::shared_ptr<UpdateChecker> checker_;
  UpdateBannerView* banner_;
  ElidedLabel* statusText_;
  QPushButton* checkUpdates_;
  UpdateObservation observation_;
};

}  // namespace wrenfold
