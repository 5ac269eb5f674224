#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "store/wrenfold_store.h"

namespace wrenfold {

// A view's subscription to the store, ended with the view.
class StoreObservation {
 public:
  StoreObservation(std::shared_ptr<WrenfoldStore> store, WrenfoldStore::Observer observer);
  ~StoreObservation();
  StoreObservation(const StoreObservation&) = delete;
  StoreObservation& operator=(const StoreObservation&) = delete;

 private:
  std::shared_ptr<WrenfoldStore> store_;
  WrenfoldStore::ObserverId id_;
};

// Whether the operation changed any of the fields a view shows.
bool touchesAny(const StoreChanges& changes, std::initializer_list<StoreField> fields);

}  // namespace wrenfold
