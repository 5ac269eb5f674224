#pragma once

#include <string>

#include "platform/time.h"

namespace wrenfold {

// NSDateFormatter in the user's current locale and time zone. Called on the main thread only;
// blocks on nothing and cannot fail.
class DateFormatting {
 public:
  virtual ~DateFormatting() = default;
  // `pattern` is in Unicode date-pattern syntax ("E MMM d h:mm a"); `sinceEpoch` is wall-clock
  // time as Clock::now() gives it.
  [[nodiscard]] virtual std::string format(Seconds sinceEpoch, const std::string& pattern) = 0;
};

}  // namespace wrenfold
