#include "ui/store_observation.h"

#include <algorithm>
#include <utility>

namespace wrenfold {

StoreObservation::StoreObservation(std::shared_ptr<WrenfoldStore> store,
                                   WrenfoldStore::Observer observer)
    : store_(std::move(store)), id_(store_->subscribe(std::move(observer))) {}

StoreObservation::~StoreObservation() { store_->unsubscribe(id_); }

bool touchesAny(const StoreChanges& changes, std::initializer_list<StoreField> fields) {
  return std::ranges::any_of(fields, [&](StoreField field) { return changes.contains(field); });
}

}  // namespace wrenfold
