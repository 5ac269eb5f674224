#pragma once

#include <memory>

#include "update/tern_update_checker.h"

namespace wrenfold {

// A view's subscription to the update checker, ended with the view.
class UpdateObservation {
 public:
  UpdateObservation(std::shared_ptr<TernUpdateChecker> checker,
                    TernUpdateChecker::Observer observer);
  ~UpdateObservation();
  UpdateObservation(const UpdateObservation&) = delete;
  UpdateObservation& operator=(const UpdateObservation&) = delete;

 private:
  std::shared_ptr<TernUpdateChecker> checker_;
  TernUpdateChecker::ObserverId id_;
};

}  // namespace wrenfold
