#include "platform/sim/window_server/sim_accessibility.h"

#include <optional>
#include <utility>

#include "platform/sim/window_server/accessibility_tree.h"
#include "platform/sim/window_server/program_button_click.h"
#include "platform/sim/window_server/status_item_lookup.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {

SimAccessibility::SimAccessibility(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

bool SimAccessibility::isProcessTrusted() {
  return mac_->withWorld([](const World& world) { return world.accessibilityTrusted; });
}

bool SimAccessibility::isProcessTrustedWithPrompt(bool prompt) {
  bool asked = false;
  const bool trusted = mac_->withWorld([&](World& world) {
    const bool wasTrusted = world.accessibilityTrusted;
    asked = prompt && !wasTrusted;
    if (asked && world.trustPromptGrants) {
      world.accessibilityTrusted = true;
    }
    return wasTrusted;
  });
  if (asked) {
    mac_->record("prompt", {"accessibility"});
  }
  return trusted;
}

AccessibilityElement SimAccessibility::createApplicationElement(std::int32_t pid) {
  return applicationElement(pid);
}

void SimAccessibility::setMessagingTimeout(AccessibilityElement, double) {
  // Every answer of this world is immediate, and an unresponsive application times out whatever
  // the limit, so a timeout has nothing to change.
}

AccessibilityValue SimAccessibility::copyAttributeValue(AccessibilityElement element,
                                                        const std::string& attribute) {
  return mac_->withWorld([&](const World& world) -> AccessibilityValue {
    if (!world.accessibilityTrusted) {
      return ax::Error{ax::kErrorAPIDisabled};
    }
    return readAccessibilityAttribute(world, element, attribute);
  });
}

bool SimAccessibility::performAction(AccessibilityElement element, const std::string& action) {
  if (action != "AXPress") {
    return false;
  }
  const double now = mac_->time().clock->now().count();
  bool opened = false;
  const auto programButton = mac_->withWorld([&](World& world) -> std::optional<std::uint32_t> {
    const SimStatusItem* item =
        world.accessibilityTrusted ? respondingStatusItem(world, element) : nullptr;
    if (!item) {
      return std::nullopt;
    }
    if (item->createdByProgram) {
      return item->windowNumber;
    }
    if (item->spec.opensMenuOnPress) {
      logEvent(world, now, "menu-opened", {describeStatusItem(*item), "press"});
      opened = true;
    }
    return std::nullopt;
  });
  if (programButton) {
    return clickProgramButton(*mac_, *programButton, MouseButton::left);
  }
  return opened;
}

}  // namespace wrenfold::sim
