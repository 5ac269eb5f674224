#include "ui/apply_end_wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace wrenfold {
namespace {

TEST(ApplyEndWait, ChangesDuringAnApplyWaitForItsEndAndAreDrawnOnce) {
  struct Step {
    bool reordering;
    bool concernsView;
    bool drawn;
  };
  const std::vector<Step> steps{
      {false, true, true},    // outside an apply, at once
      {false, false, false},  // nothing of the view's
      {true, true, false},    // the apply's first rescan
      {true, true, false},
      {false, false, true},  // the apply ends: drawn once for all that waited
      {false, false, false},
      {true, false, false},  // an apply that changed nothing of the view's
      {false, false, false},
  };
  ApplyEndWait wait;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(wait.drawsNow(steps[index].reordering, steps[index].concernsView),
              steps[index].drawn);
  }
}

}  // namespace
}  // namespace wrenfold
