#include "platform/sim/sim_accessibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class SimAccessibilityTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimulatedMac> makeMac(bool trusted, bool promptGrants) {
    World world;
    world.accessibilityTrusted = trusted;
    world.trustPromptGrants = promptGrants;
    return std::make_shared<SimulatedMac>(scratch.path(), world, virtualTimeServices(time));
  }
  std::vector<SimEvent> events(SimulatedMac& mac) {
    return mac.withWorld([](const World& world) { return world.events; });
  }

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<VirtualTime> time = std::make_shared<VirtualTime>();
};

TEST_F(SimAccessibilityTest, UntrustedProcessIsRefusedUntilAPromptGrantsTrust) {
  const auto mac = makeMac(/*trusted=*/false, /*promptGrants=*/true);
  SimAccessibility accessibility(mac);
  const auto app = accessibility.createApplicationElement(412);

  EXPECT_FALSE(accessibility.isProcessTrusted());
  EXPECT_EQ(accessibility.copyAttributeValue(app, "AXExtrasMenuBar"),
            AccessibilityValue{ax::Error{ax::kErrorAPIDisabled}});
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(false));
  EXPECT_THAT(events(*mac), IsEmpty());

  time->advance(Seconds{3});
  // The request shows after the call answers, so the answer is still the old one.
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_TRUE(accessibility.isProcessTrusted());
  EXPECT_THAT(events(*mac), ElementsAre(SimEvent{kDefaultEpoch.count() + 3, "prompt",
                                                 {"accessibility"}}));
  EXPECT_EQ(accessibility.copyAttributeValue(app, "AXExtrasMenuBar"),
            AccessibilityValue{ax::Error{ax::kErrorInvalidElement}});

  // Once trusted there is nothing to ask.
  EXPECT_TRUE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_EQ(events(*mac).size(), 1u);
}

TEST_F(SimAccessibilityTest, PromptTheUserDeclinesAsksAgainEachTime) {
  const auto mac = makeMac(/*trusted=*/false, /*promptGrants=*/false);
  SimAccessibility accessibility(mac);

  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_FALSE(accessibility.isProcessTrusted());
  EXPECT_THAT(events(*mac), ElementsAre(Field(&SimEvent::kind, "prompt"),
                                        Field(&SimEvent::kind, "prompt")));
  EXPECT_FALSE(accessibility.performAction(accessibility.createApplicationElement(412), "AXPress"));
}

TEST_F(SimAccessibilityTest, ApplicationElementsOfOnePidAreEqual) {
  SimAccessibility accessibility(makeMac(true, false));
  EXPECT_EQ(accessibility.createApplicationElement(412),
            accessibility.createApplicationElement(412));
  EXPECT_NE(accessibility.createApplicationElement(412),
            accessibility.createApplicationElement(413));
  EXPECT_NE(accessibility.createApplicationElement(0), AccessibilityElement{});
}

}  // namespace
}  // namespace wrenfold::sim
