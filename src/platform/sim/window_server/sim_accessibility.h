#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/accessibility.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The Accessibility API of the simulated Mac: the trust check and prompt, and the tree of the
// running applications' status items.
class SimAccessibility final : public Accessibility {
 public:
  explicit SimAccessibility(std::shared_ptr<SimulatedMac> mac);

  bool isProcessTrusted() override;
  // With `prompt` and without trust, the system asks the user (a "prompt" event) and the world
  // decides whether they grant it. The answer is the trust held when asked, as on macOS, where
  // the request shows after the call returns; a later check sees the grant.
  bool isProcessTrustedWithPrompt(bool prompt) override;
  // Two elements for one pid compare equal, as two references to one application do.
  AccessibilityElement createApplicationElement(std::int32_t pid) override;
  void setMessagingTimeout(AccessibilityElement element, double seconds) override;
  // kAXErrorAPIDisabled without trust, as macOS answers an untrusted process.
  AccessibilityValue copyAttributeValue(AccessibilityElement element,
                                        const std::string& attribute) override;
  // "AXPress" on a status item opens its menu (a "menu-opened" event) when the item does so on a
  // press; on one of the program's own items it clicks the button.
  bool performAction(AccessibilityElement element, const std::string& action) override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim
