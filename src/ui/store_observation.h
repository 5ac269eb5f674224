#pragma once

#include "base/change_notifier.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// A view's subscription to the store, ended with the view.
using StoreObservation = Observation<WrenfoldStore>;

}  // namespace wrenfold
