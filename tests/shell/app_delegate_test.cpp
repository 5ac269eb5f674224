#include "shell/app_delegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "desktop/desktop_menu_bar_view.h"
#include "platform/host/this_machine_processes.h"
#include "platform/sim/processes/program_instances.h"
#include "shell/core/quick_menu.h"
#include "support/simulated_mac_fixture.h"
#include "ui/studio_view.h"
#include "ui/update/update_banner_view.h"
#include "ui/update/update_footer_area.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

constexpr char kOwnPosition[] = "NSStatusItem Preferred Position WrenfoldStatusItem";
constexpr char kSpacerPosition[] = "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem";

// The shell on the default laptop in virtual time; its windows are drawn offscreen.
class AppDelegateTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override { startMac(); }
  void TearDown() override {
    delegate_.reset();
    time_->runUntilIdle();
  }

  WrenfoldAppDelegate& launch(std::vector<std::string> arguments = {"wrenfold"}) {
    // The simulated release: the studio's checker makes no request and sets no timer.
    delegate_ = std::make_unique<WrenfoldAppDelegate>(platform_, std::move(arguments),
                                                      UpdateSettings{.simulateOutOfDate = true},
                                                      WrenfoldAppDelegate::Hooks{});
    EXPECT_TRUE(delegate_->applicationDidFinishLaunching());
    time_->runUntilIdle();
    return *delegate_;
  }

  std::optional<ActivationPolicy> policy() {
    return world([](const sim::World& w) { return w.activationPolicy; });
  }
  // Counts the scans the store publishes from now on.
  void countScans(WrenfoldStore& store) {
    store.subscribe([this](const StoreChanges& changes) {
      if (changes.contains(StoreField::items)) ++scans_;
    });
  }

  std::unique_ptr<WrenfoldAppDelegate> delegate_;
  int scans_ = 0;
};

TEST_F(AppDelegateTest, TheQuickMenuListsEveryPresetAndChecksOnlyTheActiveOne) {
  WrenfoldAppDelegate& delegate = launch();
  std::unique_ptr<QMenu> menu = delegate.buildQuickMenu();
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 5 + 8 + 2);
  EXPECT_EQ(actions[0]->text(), "Open Wrenfold Studio Window");
  EXPECT_EQ(actions[1]->text(), "Toggle Floating App Bar Strip");
  EXPECT_EQ(actions[2]->text(), "Show Hidden Items");
  EXPECT_TRUE(actions[2]->isEnabled());
  EXPECT_TRUE(actions[3]->isSeparator());
  EXPECT_EQ(actions[4]->text(), "Menu Bar Tern Presets");
  EXPECT_FALSE(actions[4]->isEnabled());
  EXPECT_EQ(actions.back()->text(), "Quit Wrenfold");
  EXPECT_EQ(actions.back()->shortcut(), QKeySequence("q"));

  std::vector<std::string> checked;
  for (QAction* action : actions) {
    if (action->isChecked()) checked.push_back(action->text().toStdString());
  }
  EXPECT_THAT(checked, ElementsAre(delegate.store()->activePreset().name));

  actions[5 + 3]->trigger();
  EXPECT_EQ(delegate.store()->activePreset().name, actions[5 + 3]->text().toStdString());

  actions[2]->trigger();
  time_->runUntilIdle();
  EXPECT_GT(delegate.store()->lastReveal().hidden, 0);
  EXPECT_TRUE(delegate.store()->lastReveal().hiddenAgain) << delegate.store()->statusMessage();
}

TEST_F(AppDelegateTest, ACustomPresetSharingABuiltInIdIsListedTwiceAndSelectsTheBuiltIn) {
  platform_.files->createDirectories("/Users/ivarrow/.config/wrenfold");
  platform_.files->writeFileAtomically(
      "/Users/ivarrow/.config/wrenfold/config.json",
      R"({"schemaVersion":4,"customPresets":[{"id":"teaching-clean","name":"My Lecture"}]})");
  WrenfoldStore& store = *launch().store();
  const std::vector<QuickMenuEntry> entries = quickMenuEntries(store);
  EXPECT_EQ(std::ranges::count(entries, std::string("teaching-clean"), &QuickMenuEntry::presetId),
            2);

  selectPresetFromMenu(store, "teaching-clean");
  EXPECT_EQ(store.activePreset().name, "Teaching & Screen-Share (Clean Bar)");
  selectPresetFromMenu(store, "no-such-preset");
  EXPECT_EQ(store.config().activePresetId, "teaching-clean");
}

TEST_F(AppDelegateTest, LeftClicksShowAndHideTheStudioWindowAndClosingLetsItGo) {
  WrenfoldAppDelegate& delegate = launch();
  EXPECT_EQ(delegate.studioWindow(), nullptr);
  EXPECT_EQ(policy(), ActivationPolicy::accessory);

  countScans(*delegate.store());
  delegate.statusItemClicked(MouseButton::left);
  time_->runUntilIdle();
  StudioWindow* window = delegate.studioWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Wrenfold · Menu Bar Organizer & Preset Manager");
  EXPECT_EQ(window->size(), QSize(1240, 780));
  EXPECT_EQ(policy(), ActivationPolicy::regular);
  EXPECT_EQ(scans_, 1);

  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  delegate.statusItemClicked(MouseButton::left);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(policy(), ActivationPolicy::regular);
  delegate.statusItemClicked(MouseButton::left);
  EXPECT_TRUE(window->isVisible());

  const QPointer<StudioWindow> closed = window;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(delegate.studioWindow(), nullptr);
  EXPECT_EQ(policy(), ActivationPolicy::accessory);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());

  delegate.statusItemClicked(MouseButton::left);
  ASSERT_NE(delegate.studioWindow(), nullptr);
  EXPECT_TRUE(delegate.studioWindow()->isVisible());
  EXPECT_EQ(policy(), ActivationPolicy::regular);
}

TEST_F(AppDelegateTest, OpenWindowArgumentShowsTheStudioAtLaunch) {
  WrenfoldAppDelegate& delegate = launch({"wrenfold", "--open-window"});
  ASSERT_NE(delegate.studioWindow(), nullptr);
  EXPECT_TRUE(delegate.studioWindow()->isVisible());
  EXPECT_EQ(policy(), ActivationPolicy::regular);
}

TEST_F(AppDelegateTest, AnOpeningStudioShowsFirstAndTheLaunchFinishesAfterItsFirstFrame) {
  int launches = 0;
  WrenfoldAppDelegate delegate(platform_, {"wrenfold", "--open-window"},
                               UpdateSettings{.simulateOutOfDate = true},
                               {.launched = [&launches] { ++launches; }});
  auto opening = std::make_unique<StudioWindow>();
  StudioWindow* window = opening.get();
  ASSERT_TRUE(delegate.applicationDidFinishLaunching(std::move(opening)));

  EXPECT_EQ(delegate.studioWindow(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isFilled());
  EXPECT_EQ(window->studioView(), nullptr);
  EXPECT_EQ(delegate.store(), nullptr);
  EXPECT_EQ(launches, 0);

  ASSERT_TRUE(QTest::qWaitFor([&] { return launches == 1; }));
  time_->runUntilIdle();
  ASSERT_TRUE(window->isFilled());
  EXPECT_EQ(delegate.studioWindow(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->studioView()->isVisible());
  ASSERT_NE(delegate.store(), nullptr);
  EXPECT_FALSE(delegate.store()->items().empty());
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(policy(), ActivationPolicy::regular);
}

// The program put the opening studio on the screen while it read the simulated Mac, and its
// first frame is done: the launch goes on at once, with no wait for a frame already drawn, and the
// studio is filled right after the first scan, so that it is made with the items.
TEST_F(AppDelegateTest, AnOpeningStudioAlreadyOnTheScreenIsFilledWithTheFirstScan) {
  int launches = 0;
  WrenfoldAppDelegate delegate(platform_, {"wrenfold", "--open-window"},
                               UpdateSettings{.simulateOutOfDate = true},
                               {.launched = [&launches] { ++launches; }});
  auto opening = std::make_unique<StudioWindow>();
  StudioWindow* window = opening.get();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  ASSERT_TRUE(delegate.applicationDidFinishLaunching(std::move(opening)));
  EXPECT_EQ(delegate.studioWindow(), window);
  EXPECT_EQ(launches, 1);
  EXPECT_FALSE(window->isFilled());

  time_->advance(Seconds{0});
  ASSERT_TRUE(window->isFilled());
  EXPECT_FALSE(delegate.store()->items().empty());
}

// Another copy runs, and this one may not take over from it without Accessibility: it hands the
// user over, and its opening studio must never reach the screen. The other copy's process is a
// child of the test running the test's own executable, since a copy that did take over would end
// it.
TEST_F(AppDelegateTest, ACopyThatHandsOverNeverShowsItsOpeningStudio) {
  const pid_t otherCopy = ::fork();
  if (otherCopy == 0) {
    ::pause();
    ::_exit(0);
  }
  auto processes = std::make_shared<ThisMachineProcesses>();
  mac_->useHostProcesses(processes);
  const std::optional<HostInstance> other = processes->instanceOf(otherCopy);
  ASSERT_TRUE(other.has_value());
  world([&](sim::World& w) {
    w.accessibilityTrusted = false;
    sim::startProgramInstance(w, *other, *processes, 0);
    sim::startProgramInstance(w, *processes->current(), *processes, 0);
  });
  int launches = 0;
  WrenfoldAppDelegate delegate(platform_, {"wrenfold", "--open-window"}, UpdateSettings{},
                               {.launched = [&launches] { ++launches; }});
  auto opening = std::make_unique<StudioWindow>();
  QPointer<StudioWindow> window = opening.get();

  EXPECT_FALSE(delegate.applicationDidFinishLaunching(std::move(opening)));
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(delegate.studioWindow(), nullptr);
  EXPECT_EQ(launches, 0);
  ::kill(otherCopy, SIGKILL);
  ::waitpid(otherCopy, nullptr, 0);
}

TEST_F(AppDelegateTest, TheQuickMenuAndTheStudioHeaderToggleTheOneFloatingBar) {
  WrenfoldAppDelegate& delegate = launch();
  EXPECT_EQ(delegate.floatingBar().panel(), nullptr);
  const auto toggleFromMenu = [&] { delegate.buildQuickMenu()->actions()[1]->trigger(); };
  toggleFromMenu();
  EXPECT_TRUE(delegate.floatingBar().isVisible());
  toggleFromMenu();
  EXPECT_FALSE(delegate.floatingBar().isVisible());

  delegate.showStudioWindow(false);
  auto* button = delegate.studioWindow()->findChild<QPushButton*>("floatingBarButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  button->click();
  EXPECT_TRUE(delegate.floatingBar().isVisible());
  // Nothing about the bar is saved: it stays off at the next start.
  EXPECT_FALSE(delegate.store()->config().showFloatingBar);
}

TEST_F(AppDelegateTest, TheStudioFooterAnnouncesTheSimulatedRelease) {
  WrenfoldAppDelegate& delegate = launch();
  delegate.showStudioWindow(false);
  UpdateBannerView* banner = delegate.studioWindow()->updateArea()->banner();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->tag()->text(), "OUT OF DATE · v0.9.0 → v0.9.9");
}

TEST_F(AppDelegateTest, EveryLaunchPutsTheOwnItemBackButKeepsTheSpacersPlace) {
  platform_.preferences->setDouble(kOwnPosition, 300.0);
  platform_.preferences->setDouble(kSpacerPosition, 480.0);
  launch();
  EXPECT_EQ(platform_.preferences->object(kOwnPosition), std::optional<PreferenceValue>(75.0));
  EXPECT_EQ(platform_.preferences->object(kSpacerPosition), std::optional<PreferenceValue>(480.0));
}

}  // namespace
}  // namespace wrenfold
