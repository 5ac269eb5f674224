#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/manifest_text.h"
#include "support/scripted_network.h"
#include "support/simulated_mac_fixture.h"
#include "ui/elided_label.h"
#include "ui/update/update_banner_view.h"
#include "ui/update/update_footer_area.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

constexpr char kBase[] = "https://updates.example";
constexpr char kFirstManifest[] = "https://updates.example/releases/versions.json";

// The footer's update area over a checker on the laptop, its requests answered by a script.
class UpdateFooterTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac();
    network_ = std::make_shared<testing::ScriptedNetwork>(platform_.mainQueue);
    platform_.network = network_;
    UpdateSettings settings;
    settings.currentVersion = "1.0.0";
    settings.baseURL = kBase;
    checker_ = UpdateChecker::createWithoutAutomaticChecks(platform_, settings);
    area_ = std::make_unique<UpdateFooterArea>(checker_);
    area_->show();
  }
  void TearDown() override {
    area_.reset();
    checker_.reset();
    time_->runUntilIdle();
  }

  QString buttonText() const { return area_->checkUpdatesButton()->text(); }
  QString statusText() const {
    return area_->statusText()->isVisible() ? area_->statusText()->toolTip() : QString();
  }

  std::shared_ptr<testing::ScriptedNetwork> network_;
  std::shared_ptr<UpdateChecker> checker_;
  std::unique_ptr<UpdateFooterArea> area_;
};

TEST_F(UpdateFooterTest, CheckUpdatesReadsCheckingUntilTheOutcomeShowsWithTheBanner) {
  network_->answer(kFirstManifest,
                   {200, testing::manifestWith("wrenfold", testing::releaseMembers("v1.2.0"))});
  UpdateBannerView* banner = area_->banner();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(buttonText(), "Check Updates");
  EXPECT_EQ(statusText(), "");

  QTest::mouseClick(area_->checkUpdatesButton(), Qt::LeftButton);
  EXPECT_EQ(buttonText(), "Checking...");
  EXPECT_EQ(statusText(), "Checking for Wrenfold updates...");

  time_->runUntilIdle();
  EXPECT_EQ(buttonText(), "Check Updates");
  EXPECT_EQ(statusText(), "Out of date: v1.2.0 available (you have v1.0.0)");
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->tag()->text(), "OUT OF DATE · v1.0.0 → v1.2.0");
  EXPECT_EQ(banner->line()->toolTip(), "Wrenfold v1.2.0 update available · Sharper icons.");
}

TEST_F(UpdateFooterTest, TheBannerOffersUpdateAndNewsAndShowsUpdatingWhileInstalling) {
  checker_->applyRemoteReleaseInfo({"1.2.0", "Sharper icons.", "https://d.example/w.zip"});
  UpdateBannerView compact(checker_, true, area_.get());
  EXPECT_EQ(compact.line()->toolTip(), "Wrenfold v1.2.0 is ready");

  UpdateBannerView* banner = area_->banner();
  QTest::mouseClick(banner->whatsNewButton(), Qt::LeftButton);
  EXPECT_THAT(eventDetails("open-url"),
              ElementsAre(ElementsAre("https://updates.example/wrenfold#downloads")));

  // The one orange action of the window, whatever style the rest of it is drawn in.
  QPushButton* updateNow = banner->updateNowButton();
  const QImage face = updateNow->grab().toImage();
  const qreal density = face.devicePixelRatio();
  EXPECT_EQ(face.pixelColor(int(4 * density), face.height() / 2), QColor(255, 159, 10));

  QTest::mouseClick(updateNow, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(checker_->installingUpdate());
  EXPECT_TRUE(banner->updatingLabel()->isVisible());
  EXPECT_FALSE(banner->updateNowButton()->isVisible());

  // The scripted network has no downloads: the installation ends in the browser.
  time_->runUntilIdle();
  EXPECT_FALSE(banner->updatingLabel()->isVisible());
  EXPECT_TRUE(banner->updateNowButton()->isVisible());
  EXPECT_EQ(statusText(), "Opened download in browser.");
}

}  // namespace
}  // namespace wrenfold
