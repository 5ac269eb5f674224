#include "model/item_key.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

constexpr std::string_view kDisplaysBundleId = "com.ilsen.displays";
constexpr std::string_view kHushmarkBundleId = "com.quillfen.hushmark";
constexpr std::string_view kHammerspoonBundleId = "org.hammerspoon.Hammerspoon";
constexpr std::string_view kSwiftBarBundleId = "com.ameba.SwiftBar";
constexpr std::string_view kRaycastBundleId = "com.raycast.macos";

// The meter item is wider than the plain icon and names itself in its title, description or
// window; any one sign is enough.
bool isQuiverItem(std::string_view title, std::string_view desc, std::string_view winName,
                  double width) {
  return width > 65.0 || containsIgnoringAsciiCase(title, "cpu") ||
         containsIgnoringAsciiCase(desc, "quiver") || winName == "quiver";
}

bool isMidiBridge(std::string_view bundleId, std::string_view appName) {
  return containsIgnoringAsciiCase(bundleId, "noteweir") ||
         containsIgnoringAsciiCase(appName, "midi");
}

std::string numberedKey(std::string_view bundleId, long long idx) {
  return std::string(bundleId) + std::string(kNumberedItemInfix) + std::to_string(idx);
}

// The window name is compared as reported: only title and description are case-folded.
std::string raycastKey(std::string_view title, std::string_view desc, std::string_view winName,
                       long long idx) {
  if (winName.find("obsidian") != std::string_view::npos ||
      containsIgnoringAsciiCase(title, "obsidian") || containsIgnoringAsciiCase(desc, "obsidian")) {
    return std::string(kRaycastBundleId) + "::obsidian";
  }
  if (winName == "raycastIcon") return std::string(kRaycastBundleId) + "::main";
  return numberedKey(kRaycastBundleId, idx);
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether `key` is `prefix` followed by `rest`, compared in place: this runs for every item of
// every sort, so it builds no string.
bool isJoinedKey(std::string_view key, std::string_view prefix, std::string_view rest) {
  return key.size() == prefix.size() + rest.size() && key.starts_with(prefix) &&
         key.ends_with(rest);
}

bool namesModule(const std::vector<std::string>& hiddenKeys,
                 const std::optional<std::string>& ccKey) {
  return ccKey && std::ranges::any_of(hiddenKeys, [&](const std::string& key) {
           return key == *ccKey || isJoinedKey(key, kControlCenterKeyPrefix, *ccKey);
         });
}

bool namesNumberedSibling(const std::vector<std::string>& hiddenKeys, std::string_view bundleId) {
  return std::ranges::any_of(hiddenKeys, [&](std::string_view key) {
    return key.starts_with(bundleId) && key.substr(bundleId.size()).starts_with(kNumberedItemInfix);
  });
}

}  // namespace

bool keysItemsIndividually(std::string_view bundleId) {
  constexpr std::array kIndividual = {kControlCenterBundleId, kRaycastBundleId,
                                      kHammerspoonBundleId};
  return std::ranges::find(kIndividual, bundleId) != kIndividual.end();
}

std::string canonicalMenuBarItemKey(std::string_view bundleId, std::string_view appName,
                                    std::string_view title, std::string_view desc,
                                    const std::optional<std::string>& ccKey,
                                    std::string_view winName, double width, long long idx) {
  if (ccKey) return std::string(kControlCenterKeyPrefix) + *ccKey;
  if (bundleId == kWrenfoldBundleId || bundleId == kDisplaysBundleId ||
      bundleId == kHushmarkBundleId) {
    return std::string(bundleId) + "::main";
  }
  if (bundleId == kHammerspoonBundleId) {
    return std::string(kHammerspoonBundleId) +
           (isQuiverItem(title, desc, winName, width) ? "::quiver" : "::icon");
  }
  if (bundleId == kSwiftBarBundleId) return std::string(kSwiftBarBundleId) + "::murmur";
  if (isMidiBridge(bundleId, appName)) return "com.noteweir.midi-bridge::main";
  if (bundleId == kRaycastBundleId) return raycastKey(title, desc, winName, idx);
  return numberedKey(bundleId, idx);
}

bool isItemInHiddenKeys(const std::vector<std::string>& hiddenKeys, std::string_view id,
                        std::string_view bundleId, const std::optional<std::string>& ccKey) {
  if (contains(hiddenKeys, id) || contains(hiddenKeys, bundleId)) return true;
  if (namesModule(hiddenKeys, ccKey)) return true;
  if (keysItemsIndividually(bundleId)) return false;
  return namesNumberedSibling(hiddenKeys, bundleId);
}

}  // namespace wrenfold
