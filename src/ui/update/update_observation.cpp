#include "ui/update/update_observation.h"

#include <utility>

namespace wrenfold {

UpdateObservation::UpdateObservation(std::shared_ptr<UpdateChecker> checker,
                                     UpdateChecker::Observer observer)
    : checker_(std::move(checker)), id_(checker_->subscribe(std::move(observer))) {}

UpdateObservation::~UpdateObservation() { checker_->unsubscribe(id_); }

}  // namespace wrenfold
