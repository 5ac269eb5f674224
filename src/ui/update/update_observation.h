#pragma once

#include <memory>

#include "update/update_checker.h"

namespace wrenfold {

// A view's subscription to the update checker, ended with the view.
class UpdateObservation {
 public:
  UpdateObservation(std::shared_ptr<UpdateChecker> checker, UpdateChecker::Observer observer);
  ~UpdateObservation();
  UpdateObservation(const UpdateObservation&) = delete;
  UpdateObservation& operator=(const UpdateObservation&) = delete;

 private:
  std::shared_ptr<UpdateChecker> checker_;
  UpdateChecker::ObserverId id_;
};

}  // namespace wrenfold
