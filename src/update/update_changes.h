#pragma once

#include <cstddef>

#include "base/change_notifier.h"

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

using UpdateChanges = FieldChanges<UpdateField>;

}  // namespace wrenfold
