#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>

#include "shell/core/program_launch.h"
#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold::testing {

// The program launched on the default laptop in virtual time, its start-up scans and apply done.
class StudioFixture : public SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac();
    program_ = launchProgram(platform_, [](MouseButton) {});
    time_->runUntilIdle();
  }

  void TearDown() override {
    // A failed test may leave a button held; the next would start in the middle of a drag.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
      QTest::mouseRelease(grabber, Qt::LeftButton);
    }
    destroyViews();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_ = {};
    time_->runUntilIdle();
  }

  // Views are destroyed before the store and the Mac go away.
  virtual void destroyViews() {}

  WrenfoldStore& store() { return *program_.store; }

  MenuBarItemRecord item(const std::string& id) {
    const auto& items = store().items();
    auto found = std::ranges::find(items, id, [](const MenuBarItemRecord& r) { return r->id; });
    EXPECT_NE(found, items.end()) << id;
    return found == items.end() ? MenuBarItemRecord(MenuBarItemFields{}) : *found;
  }

  LaunchedProgram program_;
};

}  // namespace wrenfold::testing
