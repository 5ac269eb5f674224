#include "platform/sim/sim_accessibility.h"

#include <utility>

namespace wrenfold::sim {
namespace {

// Application elements are named by their pid in the low half, beside a tag that keeps them
// apart from the null element.
constexpr std::uint64_t kApplicationElementTag = std::uint64_t{1} << 32;

}  // namespace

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
  return AccessibilityElement{kApplicationElementTag | static_cast<std::uint32_t>(pid)};
}

void SimAccessibility::setMessagingTimeout(AccessibilityElement, double) {
  // Every answer of this world is immediate, so a timeout has nothing to cut short.
}

AccessibilityValue SimAccessibility::copyAttributeValue(AccessibilityElement,
                                                        const std::string&) {
  if (!isProcessTrusted()) {
    return ax::Error{ax::kErrorAPIDisabled};
  }
  return ax::Error{ax::kErrorInvalidElement};
}

bool SimAccessibility::performAction(AccessibilityElement, const std::string&) {
  return false;
}

}  // namespace wrenfold::sim
