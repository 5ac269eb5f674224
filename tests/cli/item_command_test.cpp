#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RunResult;

// Commands on single items and on the whole bar, run as a user runs them, one process each,
// and judged by what the simulated Mac shows afterwards.
class ItemCommandTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& arguments, int exitStatus = 0) {
    RunResult result = runner_.run(arguments);
    EXPECT_EQ(result.exitStatus, exitStatus) << result.err;
    return result;
  }

  json worldItems() { return json::parse(run({"world", "--json"}).out)["statusItems"]; }

  std::optional<json> worldItemTitled(const std::string& title) {
    for (const json& item : worldItems()) {
      if (item["title"] == title) return item;
    }
    return std::nullopt;
  }

  // Titles of the movable items on screen, right to left.
  std::vector<std::string> visibleMovableTitles() {
    std::vector<std::string> titles;
    for (const json& item : worldItems()) {
      if (item["onScreen"] && !item["fixedRight"] && !item["createdByProgram"]) {
        titles.push_back(item["title"].is_string() ? item["title"].get<std::string>() : "");
      }
    }
    return titles;
  }

  // Where every item stands, in a form whose differences read well.
  std::vector<std::string> layout() {
    std::vector<std::string> placed;
    for (const json& item : worldItems()) {
      placed.push_back(item["title"].dump() + "@" + item["x"].dump());
    }
    return placed;
  }

  std::size_t dragCount() {
    const json events = json::parse(run({"world", "--json"}).out)["events"];
    return std::ranges::count_if(events, [](const json& event) { return event["kind"] == "drag"; });
  }

  testing::WrenfoldRunner runner_;
};

TEST_F(ItemCommandTest, HidingAndShowingTakeTheItemOffTheBarAndBack) {
  const RunResult hidden = run({"hide", "bluetooth"});
  EXPECT_THAT(hidden.out, HasSubstr("Hiding Bluetooth from macOS Menu Bar...\n"
                                    "Synced macOS Menu Bar: 2 hidden item(s) pushed off-screen"));
  EXPECT_EQ((*worldItemTitled("Bluetooth"))["hiddenBySpacer"], true);
  EXPECT_EQ(run({"hide", "Bluetooth"}).out, "'Bluetooth' is already hidden\n");

  const RunResult shown = run({"show", "com.apple.controlcenter::Bluetooth", "--json"});
  EXPECT_EQ(json::parse(shown.out)["messages"][0], "Restoring Bluetooth to macOS Menu Bar...");
  const json bluetooth = *worldItemTitled("Bluetooth");
  EXPECT_EQ(bluetooth["onScreen"], true);
  EXPECT_EQ(bluetooth["hiddenBySpacer"], false);
}

TEST_F(ItemCommandTest, MovesWaitAcrossCommandsUntilApplyPutsThemOnTheBar) {
  run({"status"});
  const std::vector<std::string> before = visibleMovableTitles();
  const std::size_t dragsBefore = dragCount();
  EXPECT_THAT(run({"move", "spotlight", "left"}).out,
              HasSubstr("Moved Spotlight -> Slot #5 from right (10 modified · Click Apply"));
  EXPECT_THAT(run({"swap", "wi-fi", "sound"}).out, HasSubstr("Moved Wi‑Fi -> Slot #3"));
  EXPECT_THAT(run({"pin", "display"}).out,
              HasSubstr("Moved Display to #1 Rightmost Slot (Stored in preset 'My Apps First"));
  EXPECT_EQ(visibleMovableTitles(), before);
  EXPECT_EQ(dragCount(), dragsBefore);

  // The preset's nine applications, waiting behind the notch, come out right of the moved items
  // the preset does not name; what the room then lacks stays behind the notch, and the apply
  // says which.
  EXPECT_THAT(run({"apply"}).out,
              HasSubstr("': 13 icon(s) synced, 1 hidden off-screen! · 14 item(s) do not fit right "
                        "of the notch: Spotlight, Focus"));
  const std::vector<std::string> after = visibleMovableTitles();
  ASSERT_GE(after.size(), 6u);
  EXPECT_EQ(after.front(), "Display");

  EXPECT_THAT(run({"apply"}).out, HasSubstr("': 0 icon(s) synced"));
  EXPECT_THAT(run({"reset"}).out,
              HasSubstr("Reset menu bar order to match live macOS Menu Bar (0 unapplied moves)"));
}

TEST_F(ItemCommandTest, ModulesLeaveAndReturnAndAppsQuit) {
  EXPECT_EQ(run({"module", "bluetooth", "off"}).out,
            "Removed 'Bluetooth' in macOS Control Center menu bar\n");
  EXPECT_EQ(worldItemTitled("Bluetooth"), std::nullopt);
  EXPECT_EQ(run({"add", "Bluetooth Status"}).out,
            "Added 'Bluetooth' in macOS Control Center menu bar\n");
  EXPECT_NE(worldItemTitled("Bluetooth"), std::nullopt);
  EXPECT_EQ(run({"add", "cc-Bluetooth"}).out, "'Bluetooth Status' is already in the menu bar\n");

  EXPECT_EQ(run({"quit", "vlc"}).out, "Quit VLC to remove it from the menu bar\n");
  EXPECT_EQ(worldItemTitled("statusBarItem"), std::nullopt);
  EXPECT_EQ(run({"open", "sound"}).out, "Opened Sound menu\n");
}

TEST_F(ItemCommandTest, RefusalsNameTheProblemAndChangeNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int exitStatus;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"hide", "clock"}, 1, "'Clock' stays at the right end of the menu bar"},
      {{"swap", "spotlight", "clock"}, 1, "'Clock' stays at the right end"},
      {{"quit", "wi-fi"}, 1, "'Wi‑Fi' belongs to no running application that can be quit"},
      {{"hide", "a"}, 2, "several items match 'a':\n  com.emberline.wrenfold::main"},
      {{"show", "no such icon"}, 2, "no item matches 'no such icon'; see wrenfold status"},
      {{"move", "spotlight", "up"}, 2, "move takes left or right, not 'up'"},
      {{"module", "clock", "off"},
       2,
       "'clock' is not a Control Center module that can be switched"},
      {{"module", "wifi", "maybe"}, 2, "module takes on or off, not 'maybe'"},
      {{"add", "nothing installed"}, 2, "no candidate matches 'nothing installed'"},
      {{"pin"}, 2, "missing argument"},
  };
  run({"status"});
  const std::vector<std::string> layoutBefore = layout();
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.arguments.front() + " " + refused.arguments.back());
    const RunResult result = runner_.run(refused.arguments);
    EXPECT_EQ(result.exitStatus, refused.exitStatus);
    EXPECT_THAT(result.err, HasSubstr(refused.message));
    EXPECT_THAT(result.out, IsEmpty());
  }
  EXPECT_EQ(layout(), layoutBefore);
}

}  // namespace
}  // namespace wrenfold
