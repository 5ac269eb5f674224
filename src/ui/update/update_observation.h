#pragma once

#include "base/change_notifier.h"
#include "update/update_checker.h"

namespace wrenfold {

// A view's subscription to the update checker, ended with the view.
using UpdateObservation = Observation<UpdateChecker>;

}  // namespace wrenfold
