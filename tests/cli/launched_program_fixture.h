#pragma once

#include <gtest/gtest.h>

#include "platform/sim/scenario/scenario.h"
#include "shell/core/program_launch.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold::testing {

// The program launched as the application launches it, its start-up over, on a simulated Mac in
// virtual time; it is gone, and its last work done, before the Mac is.
class LaunchedProgramFixture : public SimulatedMacFixture {
 protected:
  // On the default laptop, or on the Mac a scenario describes.
  void launch() {
    startMac();
    startProgram();
  }
  void launchOn(const sim::Scenario& scenario) {
    startMac(scenario);
    startProgram();
  }
  void TearDown() override {
    program_ = {};
    EXPECT_TRUE(time_->runUntilIdle());
  }

  LaunchedProgram program_;

 private:
  void startProgram() {
    program_ = launchProgram(platform_, [](MouseButton) {});
    ASSERT_TRUE(time_->runUntilIdle());
  }
};

}  // namespace wrenfold::testing
