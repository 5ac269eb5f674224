#include "system/login_item_removal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/tools/login_item_script.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Names that would end the literal early, or leave an escape dangling, if written as they are.
const std::vector<std::string> kHostileNames = {
    R"(Kempt" or name is "Vistrel)",
    R"(x") & (do shell script "rm -rf ~") & (")",
    R"(Trailing\)",
    R"(\")",
    "Two\nLines",
    "Caf\u00e9 \u00b7 Bar",
};

TEST(LoginItemRemovalTest, TheScriptIsTheOneDeleteStatementWithBothNames) {
  EXPECT_EQ(loginItemDeleteScript("Kempt", "Kempt Quiver"),
            R"(tell application "System Events" to delete (every login item whose name is )"
            R"("Kempt" or name is "Kempt Quiver"))");
}

TEST(LoginItemRemovalTest, HostileNamesStayInsideTheirLiterals) {
  for (const std::string& name : kHostileNames) {
    SCOPED_TRACE(name);
    EXPECT_THAT(sim::parseLoginItemDeleteScript(loginItemDeleteScript(name, "Kempt")),
                Optional(ElementsAre(name, "Kempt")));
  }
}

class LoginItemDeletionTest : public testing::SimulatedMacFixture {};

TEST_F(LoginItemDeletionTest, DeletesOnlyTheNamedItemsEvenForAHostileName) {
  startMac(
      R"({"loginItems": [{"name": "Kempt\" or name is \"Vistrel", "path": "/Applications/K.app"},
                              {"name": "Vistrel", "path": "/Applications/Vistrel.app"}]})");
  deleteLoginItems(*platform_.tools, R"(Kempt" or name is "Vistrel)", "Kempt");

  world([](const sim::World& w) {
    ASSERT_EQ(w.loginItems.size(), 1u);
    EXPECT_EQ(w.loginItems[0].name, "Vistrel");
    for (const sim::SimEvent& event : w.events) {
      EXPECT_NE(event.kind, "osascript-refused");
    }
  });
}

}  // namespace
}  // namespace wrenfold
