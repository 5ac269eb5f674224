#include "model/item_labels.h"

#include <string_view>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

constexpr std::string_view kSeparator = " \u00B7 ";
constexpr std::string_view kControlCenterAppName = "Control Center";

bool contains(const std::string& lowered, std::string_view needle) {
  return lowered.find(needle) != std::string::npos;
}

// Titles and descriptions that toolkits fill in by default say nothing about the item.
bool isGenericTitle(std::string_view title) {
  return title == "MenuBarExtraIcon" || title == "Item-0";
}
bool isGenericDescription(std::string_view desc) {
  return desc == "status bar item" || desc == "menu bar item";
}

std::string trimmedOfSpacesAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string meterLabel(const MenuBarItemFields& item, const std::string& desc) {
  const bool isMeter = item.width > 80.0 || contains(asciiLowercased(item.itemTitle), "cpu") ||
                       contains(desc, "quiver");
  return isMeter ? "Kempt Quiver (CPU & Memory)" : "Hammerspoon";
}

// Proper names of the items this program knows; absent (empty) for any other item.
std::string knownItemLabel(const MenuBarItemFields& item, const std::string& app,
                           const std::string& bundle, const std::string& desc) {
  if (contains(bundle, "wrenfold") || app == "wrenfold") return "Wrenfold (Menu Bar Organizer)";
  if (contains(app, "displays") || contains(desc, "vistrel")) return "Vistrel (Displays)";
  if (contains(app, "hushmark")) return "Hushmark";
  if (contains(app, "hammerspoon")) return meterLabel(item, desc);
  if (contains(app, "swiftbar")) return "SwiftBar \u00B7 Murmur";
  if (contains(app, "midi")) return "Noteweir MIDI Bridge";
  if (contains(app, "eeventmanager") || contains(bundle, "epson")) {
    return "Epson Print & Scan Daemon";
  }
  if (contains(bundle, "textinputmenuagent") || contains(app, "textinput")) {
    return "Keyboard Input Source";
  }
  if (contains(bundle, "sophos") || contains(app, "sophos")) return "Sophos Endpoint Security";
  return {};
}

}  // namespace

std::string displayLabel(const MenuBarItemFields& item) {
  const std::string app = asciiLowercased(item.appName);
  const std::string desc = asciiLowercased(item.itemDescription);
  std::string known = knownItemLabel(item, app, asciiLowercased(item.bundleId), desc);
  if (!known.empty()) return known;

  if (!item.itemDescription.empty() && !isGenericDescription(item.itemDescription) && desc != app) {
    // A module of Control Center is best named by its description alone ("Wi‑Fi").
    if (item.appName == kControlCenterAppName) return item.itemDescription;
    return item.appName + std::string(kSeparator) + item.itemDescription;
  }
  if (!item.itemTitle.empty() && !isGenericTitle(item.itemTitle) &&
      asciiLowercased(item.itemTitle) != app) {
    return item.appName + std::string(kSeparator) + item.itemTitle;
  }
  return item.appName;
}

std::string compactStripLabel(const MenuBarItemFields& item) {
  if (!item.shortBadgeText.empty()) return item.shortBadgeText;
  // Trimmed before it is judged, so a title of blanks never makes an empty label.
  std::string title = trimmedOfSpacesAndTabs(item.itemTitle);
  if (!title.empty() && !isGenericTitle(title)) return title;
  if (item.appName == kControlCenterAppName && !item.itemDescription.empty()) {
    return item.itemDescription;
  }
  return item.appName;
}

}  // namespace wrenfold
