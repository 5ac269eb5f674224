#include "capture/sibling_apps.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

// Written lower-case, as the texts are compared lower-cased. Bundle identifiers are tested
// first, in this order, then names.
constexpr std::array<std::string_view, 7> kSiblingBundleIds = {
    "com.ilsen.",
    "com.quillfen.",
    "com.emberline.",
    "com.noteweir.",
    "org.hammerspoon.hammerspoon",
    "com.ameba.swiftbar",
    "com.ostrin.ai.writer",
};

constexpr std::array<std::string_view, 12> kSiblingAppNames = {
    "displays", "vistrel",  "hushmark",    "wrenfold", "cyclet",    "ledgerline",
    "murmur",   "noteweir", "hammerspoon", "swiftbar", "do vuzizi", "drover"};

}  // namespace

// Each text is lower-cased once for all its needles: searching in place, case by case, cost
// more than the copies.
bool isSiblingStudioApp(std::string_view bundleId, std::string_view appName) {
  const auto in = [](const std::string& text) {
    return [&text](std::string_view needle) { return text.find(needle) != std::string::npos; };
  };
  const std::string bundle = asciiLowercased(bundleId);
  if (std::ranges::any_of(kSiblingBundleIds, in(bundle))) return true;
  const std::string name = asciiLowercased(appName);
  return std::ranges::any_of(kSiblingAppNames, in(name));
}

}  // namespace wrenfold
