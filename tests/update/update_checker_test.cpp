#include "update/update_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/manifest_text.h"
#include "support/scripted_network.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;
using ::testing::SizeIs;

constexpr char kBase[] = "https://updates.wrenfold.app";
constexpr char kFirstManifest[] = "https://updates.wrenfold.app/releases/versions.json";
constexpr char kSecondManifest[] = "https://updates.wrenfold.app/api/releases/versions";
constexpr Seconds kSixHours{21600.0};

// The checker on the laptop in virtual time, its requests answered by a scripted network.
class UpdateCheckerTest : public testing::SimulatedMacFixture {
 protected:
  UpdateCheckerTest() {
    startMac();
    network = std::make_shared<testing::ScriptedNetwork>(platform_.mainQueue);
    platform_.network = network;
  }
  ~UpdateCheckerTest() override {
    checker.reset();
    EXPECT_TRUE(time_->runUntilIdle());
  }

  UpdateSettings settings(bool simulate = false) {
    UpdateSettings settings;
    settings.currentVersion = "0.9.0";
    settings.baseURL = kBase;
    settings.simulateOutOfDate = simulate;
    return settings;
  }
  void observe() {
    checker->subscribe([this](const UpdateChanges& changes) { heard.push_back(changes); });
  }

  std::shared_ptr<testing::ScriptedNetwork> network;
  std::shared_ptr<UpdateChecker> checker;
  std::vector<UpdateChanges> heard;
};

TEST_F(UpdateCheckerTest, TheSimulationSwitchPretendsANewerReleaseWithoutRequestOrTimer) {
  checker = UpdateChecker::create(platform_, settings(true));

  EXPECT_TRUE(checker->isOutOfDate());
  EXPECT_THAT(checker->availableVersion(), Optional(std::string("0.9.9")));
  EXPECT_THAT(checker->updateNotes(), Not(IsEmpty()));
  EXPECT_EQ(checker->updateDownloadURL(),
            std::string(kBase) + "/api/download?platform=wrenfold-zip");
  EXPECT_EQ(checker->updateStatusText(), "Out of date (v0.9.0 -> v0.9.9 available)");
  EXPECT_FALSE(checker->hasUpdateTimer());
  EXPECT_EQ(time_->pendingCount(), 0u);

  // Nor does a check the user asks for reach the network.
  bool finished = false;
  checker->checkForUpdates(false, [&] { finished = true; });
  time_->advance(kSixHours * 2);
  EXPECT_TRUE(finished);
  EXPECT_THAT(network->requests, IsEmpty());
  EXPECT_EQ(checker->updateStatusText(), "Out of date (v0.9.0 -> v0.9.9 available)");
}

TEST_F(UpdateCheckerTest, ChecksSoonAfterStartAndThenEverySixHoursWhileTheCheckerLives) {
  checker = UpdateChecker::create(platform_, settings());
  EXPECT_TRUE(checker->hasUpdateTimer());
  EXPECT_THAT(network->requests, IsEmpty());  // the first check waits for the main queue

  time_->advance(Seconds{0});
  EXPECT_THAT(network->requests, ElementsAre(kFirstManifest, kSecondManifest));
  time_->advance(kSixHours - Seconds{1});
  EXPECT_THAT(network->requests, SizeIs(2));
  time_->advance(Seconds{1});
  EXPECT_THAT(network->requests, SizeIs(4));
  time_->advance(kSixHours);
  EXPECT_THAT(network->requests, SizeIs(6));

  // Starting again replaces the timer rather than adding a second one.
  checker->startAutomaticUpdateChecks();
  time_->advance(kSixHours);
  EXPECT_THAT(network->requests, SizeIs(10));

  checker.reset();
  EXPECT_TRUE(time_->runUntilIdle());
  EXPECT_THAT(network->requests, SizeIs(10));
}

TEST_F(UpdateCheckerTest, ARemoteReleaseMarksTheProgramOutOfDateOnlyWhenNewer) {
  checker = UpdateChecker::createWithoutAutomaticChecks(platform_, settings());
  observe();

  checker->applyRemoteReleaseInfo({" v1.2.0", "Sharper icons.", "https://d.example/w-1.2.0.zip"});
  EXPECT_TRUE(checker->isOutOfDate());
  EXPECT_THAT(checker->availableVersion(), Optional(std::string("1.2.0")));
  EXPECT_EQ(checker->updateNotes(), "Sharper icons.");
  EXPECT_EQ(checker->updateDownloadURL(), "https://d.example/w-1.2.0.zip");
  EXPECT_EQ(checker->updateStatusText(), "Out of date: v1.2.0 available (you have v0.9.0)");

  checker->applyRemoteReleaseInfo({"0.9", "Old.", "https://d.example/w-0.9.zip"});
  EXPECT_FALSE(checker->isOutOfDate());
  EXPECT_EQ(checker->availableVersion(), std::nullopt);
  EXPECT_EQ(checker->updateStatusText(), "Up to date (v0.9.0)");
  // What was known of the newer release stays for the banner's next showing.
  EXPECT_EQ(checker->updateNotes(), "Sharper icons.");
  EXPECT_EQ(checker->updateDownloadURL(), "https://d.example/w-1.2.0.zip");

  ASSERT_THAT(heard, SizeIs(2));  // once per step
  EXPECT_TRUE(heard[0].contains(UpdateField::updateDownloadURL));
  EXPECT_FALSE(heard[1].contains(UpdateField::updateNotes));
  EXPECT_TRUE(heard[1].contains(UpdateField::availableVersion));
}

TEST_F(UpdateCheckerTest, ACheckTheUserAskedForSaysWhatItIsDoingAndWhenItReachedNothing) {
  checker = UpdateChecker::createWithoutAutomaticChecks(platform_, settings());
  checker->applyRemoteReleaseInfo({"1.2.0", "Sharper icons.", "https://d.example/w.zip"});
  observe();

  bool finished = false;
  checker->checkForUpdates(false, [&] { finished = true; });
  // The call returns at once; the answers arrive later on the main queue.
  EXPECT_TRUE(checker->checkingForUpdates());
  EXPECT_EQ(checker->updateStatusText(), "Checking for Wrenfold updates...");
  EXPECT_THAT(network->requests, ElementsAre(kFirstManifest));

  time_->runUntilIdle();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(checker->checkingForUpdates());
  EXPECT_EQ(checker->updateStatusText(), "Could not check for updates (you have v0.9.0)");
  EXPECT_TRUE(checker->isOutOfDate());  // a failure never clears what is known
  EXPECT_THAT(heard, SizeIs(2));

  // An automatic check that fails leaves the text as it was.
  checker->checkForUpdates(true);
  time_->runUntilIdle();
  EXPECT_EQ(checker->updateStatusText(), "Could not check for updates (you have v0.9.0)");
}

TEST_F(UpdateCheckerTest, ChecksStillWaitingKeepTheCheckingStateUntilTheLastEnds) {
  checker = UpdateChecker::createWithoutAutomaticChecks(platform_, settings());
  network->answer(kFirstManifest,
                  {200, testing::manifestWith("wrenfold", testing::releaseMembers("1.0"))});
  int finished = 0;
  checker->checkForUpdates(true, [&] { ++finished; });
  checker->checkForUpdates(true, [&] { ++finished; });
  observe();

  time_->runUntilIdle();
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(checker->checkingForUpdates());
  ASSERT_THAT(heard, SizeIs(2));
  EXPECT_FALSE(heard[0].contains(UpdateField::checkingForUpdates));
  EXPECT_TRUE(heard[1].contains(UpdateField::checkingForUpdates));
}

TEST_F(UpdateCheckerTest, TheRunningVersionComesFromTheBundleWhenNoneIsGiven) {
  UpdateSettings unversioned = settings();
  unversioned.currentVersion.reset();
  EXPECT_EQ(UpdateChecker::createWithoutAutomaticChecks(platform_, unversioned)->currentVersion(),
            "0.9.0");

  ASSERT_TRUE(platform_.files->writeFileAtomically("/Applications/Wrenfold.app/Contents/Info.plist",
                                                   R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleShortVersionString</key><string>1.4.2</string></dict></plist>)"));
  EXPECT_EQ(UpdateChecker::createWithoutAutomaticChecks(platform_, unversioned)->currentVersion(),
            "1.4.2");
}

}  // namespace
}  // namespace wrenfold
