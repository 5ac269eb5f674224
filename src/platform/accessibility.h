#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace wrenfold {

// An opaque reference to an Accessibility element (AXUIElementRef). Only the platform that
// handed it out can resolve it; the logic copies and compares it. Nothing releases a token:
// records keep theirs until the next scan replaces them and an apply carries copies to its
// background task, so the element behind one must stay resolvable that long. The same element
// should get the same token on every scan, or each rescan reads as a change of every record.
struct AccessibilityElement {
  std::uint64_t token = 0;
  friend bool operator==(const AccessibilityElement&, const AccessibilityElement&) = default;
};

namespace ax {
struct Error {
  int code = 0;  // the AXError value, e.g. -25204 for a messaging timeout
  friend bool operator==(const Error&, const Error&) = default;
};
struct Absent {
  friend bool operator==(const Absent&, const Absent&) = default;
};
struct OtherType {
  friend bool operator==(const OtherType&, const OtherType&) = default;
};
using Elements = std::vector<AccessibilityElement>;

inline constexpr int kErrorCannotComplete = -25204;
inline constexpr int kErrorAttributeUnsupported = -25205;
inline constexpr int kErrorAPIDisabled = -25211;
inline constexpr int kErrorInvalidElement = -25202;
}  // namespace ax

// The result of AXUIElementCopyAttributeValue after AXValueGetValue: a point (kAXValueCGPointType),
// a size (kAXValueCGSizeType), a string, one element (as "AXExtrasMenuBar" gives), a list of
// elements ("AXChildren"), something else, nothing, or an error.
using AccessibilityValue = std::variant<ax::Error, ax::Absent, Point, Size, std::string,
                                        AccessibilityElement, ax::Elements, ax::OtherType>;

// The trust checks and performAction are called on the main thread only. The element reads
// (createApplicationElement, setMessagingTimeout, copyAttributeValue) are called by the scan on
// the main thread and, at the same time, by an apply's background task reading live frames and
// the frontmost application's menus: they must be safe from any thread. A read or an action
// blocks on the application it asks, for at most the element's messaging timeout; the trust
// checks block on nothing.
class Accessibility {
 public:
  virtual ~Accessibility() = default;
  [[nodiscard]] virtual bool isProcessTrusted() = 0;  // AXIsProcessTrusted
  // AXIsProcessTrustedWithOptions. The answer is the trust held when asked: the system shows its
  // request after the call returns, so a grant shows only in a later check.
  [[nodiscard]] virtual bool isProcessTrustedWithPrompt(bool prompt) = 0;
  // AXUIElementCreateApplication; never fails. For a pid that runs nothing, reads answer
  // kAXErrorInvalidElement.
  [[nodiscard]] virtual AccessibilityElement createApplicationElement(std::int32_t pid) = 0;
  // How long later calls on this element may wait for its application before answering
  // kAXErrorCannotComplete.
  virtual void setMessagingTimeout(AccessibilityElement element, double seconds) = 0;
  // ax::Error carries the AXError: kAXErrorAPIDisabled without trust, kAXErrorInvalidElement
  // once what the element names is gone, kAXErrorCannotComplete when its application does not
  // answer in time, kAXErrorAttributeUnsupported for an attribute it lacks.
  [[nodiscard]] virtual AccessibilityValue copyAttributeValue(AccessibilityElement element,
                                                              const std::string& attribute) = 0;
  // AXUIElementPerformAction; true on kAXErrorSuccess, false on any error (untrusted included).
  virtual bool performAction(AccessibilityElement element, const std::string& action) = 0;
};

}  // namespace wrenfold
