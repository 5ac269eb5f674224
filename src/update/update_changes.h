#pragma once

#include <bitset>
#include <cstddef>

namespace wrenfold {

// The observable fields of the update checker.
enum class UpdateField : std::size_t {
  isOutOfDate,
  availableVersion,
  updateNotes,
  updateDownloadURL,
  checkingForUpdates,
  installingUpdate,
  updateStatusText,
  count,
};

// Which observable fields one operation changed; observers hear of each operation once.
class UpdateChanges {
 public:
  void add(UpdateField field) { fields_.set(static_cast<std::size_t>(field)); }
  bool contains(UpdateField field) const { return fields_.test(static_cast<std::size_t>(field)); }
  bool empty() const { return fields_.none(); }

 private:
  std::bitset<static_cast<std::size_t>(UpdateField::count)> fields_;
};

}  // namespace wrenfold
