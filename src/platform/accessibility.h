#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace wrenfold {

// An opaque reference to an Accessibility element (AXUIElementRef). Only the platform that
// handed it out can resolve it; the logic copies and compares it.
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

class Accessibility {
 public:
  virtual ~Accessibility() = default;
  virtual bool isProcessTrusted() = 0;                      // AXIsProcessTrusted
  virtual bool isProcessTrustedWithPrompt(bool prompt) = 0;  // AXIsProcessTrustedWithOptions
  virtual AccessibilityElement createApplicationElement(std::int32_t pid) = 0;
  virtual void setMessagingTimeout(AccessibilityElement element, double seconds) = 0;
  virtual AccessibilityValue copyAttributeValue(AccessibilityElement element,
                                                const std::string& attribute) = 0;
  // AXUIElementPerformAction; true on kAXErrorSuccess.
  virtual bool performAction(AccessibilityElement element, const std::string& action) = 0;
};

}  // namespace wrenfold
