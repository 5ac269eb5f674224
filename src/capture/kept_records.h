#pragma once

#include <cstddef>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/item_record.h"

namespace wrenfold {

// The records one scan has kept, in capture order, indexed by each trait that makes a new one a
// repeat of them, so that telling a repeat does not walk every record kept. The indexes view the
// records' own texts, which stay put while the records live.
class KeptRecords {
 public:
  // Room for `expected` records before any index has to grow.
  explicit KeptRecords(std::size_t expected);

  std::size_t size() const { return records_.size(); }
  bool holdsKey(std::string_view id) const { return ids_.contains(id); }

  // Whether a kept record has the candidate's key; or its application and an x less than 14
  // points away while the candidate stands right of 0; or its present Control Center module;
  // or whether both applications' names contain "midi".
  bool repeat(const MenuBarItemFields& candidate) const;

  void keep(MenuBarItemFields fields);

  std::vector<MenuBarItemRecord> release() && { return std::move(records_); }

 private:
  bool nearOneOfItsApplication(const MenuBarItemFields& candidate) const;

  std::vector<MenuBarItemRecord> records_;
  std::unordered_set<std::string_view> ids_;
  // Only places that are numbers: no other is less than 14 points from anything.
  std::unordered_map<std::string_view, std::multiset<double>> placesByBundle_;
  std::unordered_set<std::string_view> controlCenterKeys_;
  bool keptMidi_ = false;
};

}  // namespace wrenfold
