#pragma once

#include <utility>

namespace wrenfold {

// The lists show where an apply ends, not each step of it. The rescan at its start finds the
// items the resting spacer lets back onto the screen, and drawing that would make every list
// jump there and back, rebuilding rows twice. While the store reorders the bar, the changes a
// view cares about wait, and the view is drawn once when the apply ends.
class ApplyEndWait {
 public:
  // Whether the view draws now, given whether the store reorders the bar and whether the changes
  // just published concern the view.
  bool drawsNow(bool reordering, bool concernsView) {
    if (reordering) {
      waiting_ = waiting_ || concernsView;
      return false;
    }
    return std::exchange(waiting_, false) || concernsView;
  }

 private:
  bool waiting_ = false;
};

}  // namespace wrenfold
