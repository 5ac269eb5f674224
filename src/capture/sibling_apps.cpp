#include "capture/sibling_apps.h"

#include <algorithm>
#include <array>

#include "model/ascii_case.h"

namespace wrenfold {
namespace {

// Bundle identifiers are tested first, in this order, then names.
constexpr std::array<std::string_view, 7> kSiblingBundleIds = {
    "com.ilsen.",
    "com.quillfen.",
    "com.emberline.",
    "com.noteweir.",
    "org.hammerspoon.Hammerspoon",
    "com.ameba.SwiftBar",
    "com.ostrin.ai.writer",
};

constexpr std::array<std::string_view, 12> kSiblingAppNames = {
    "Displays", "Vistrel",  "Hushmark",    "Wrenfold", "Cyclet",    "Ledgerline",
    "Murmur",   "Noteweir", "Hammerspoon", "SwiftBar", "DO Vuzizi", "Drover"};

}  // namespace

bool isSiblingStudioApp(std::string_view bundleId, std::string_view appName) {
  const auto in = [](std::string_view text) {
    return [text](std::string_view needle) { return containsIgnoringAsciiCase(text, needle); };
  };
  return std::ranges::any_of(kSiblingBundleIds, in(bundleId)) ||
         std::ranges::any_of(kSiblingAppNames, in(appName));
}

}  // namespace wrenfold
