#include "capture/accessibility_pass.h"

#include <algorithm>
#include <cmath>

#include "capture/sibling_apps.h"
#include "capture/symbol_inference.h"
#include "capture/window_matching.h"
#include "model/ascii_case.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

// One unresponsive application may stall each call this long, and no longer.
constexpr double kMessagingTimeout = 0.03;

struct AppUnderScan {
  std::int32_t pid = 0;
  std::string bundleId;
  std::string appName;
};

std::string stringOrEmpty(const AccessibilityValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

std::optional<std::vector<AccessibilityElement>> statusItemElements(Accessibility& ax,
                                                                    std::int32_t pid) {
  AccessibilityElement app = ax.createApplicationElement(pid);
  ax.setMessagingTimeout(app, kMessagingTimeout);
  AccessibilityValue extras = ax.copyAttributeValue(app, "AXExtrasMenuBar");
  const auto* extrasElement = std::get_if<AccessibilityElement>(&extras);
  if (!extrasElement) return std::nullopt;
  ax.setMessagingTimeout(*extrasElement, kMessagingTimeout);
  AccessibilityValue children = ax.copyAttributeValue(*extrasElement, "AXChildren");
  const auto* elements = std::get_if<ax::Elements>(&children);
  if (!elements) return std::nullopt;
  return *elements;
}

std::string displayedAppName(const AppUnderScan& app, const Layer25Win* window) {
  if (app.bundleId != "com.raycast.macos" || !window) return app.appName;
  if (window->name.find("obsidian") != std::string::npos) return "Obsidian (Raycast)";
  if (window->name.find("menu-bar") != std::string::npos) return "Raycast Extension";
  return app.appName;
}

bool isDuplicate(const std::vector<MenuBarItemRecord>& kept, const MenuBarItemFields& candidate) {
  const bool candidateIsMidi = asciiLowercased(candidate.appName).find("midi") != std::string::npos;
  return std::ranges::any_of(kept, [&](const MenuBarItemRecord& record) {
    if (record->id == candidate.id) return true;
    if (record->bundleId == candidate.bundleId && std::abs(record->x - candidate.x) < 14.0 &&
        candidate.x > 0) {
      return true;
    }
    if (candidate.controlCenterDefaultsKey &&
        record->controlCenterDefaultsKey == candidate.controlCenterDefaultsKey) {
      return true;
    }
    return candidateIsMidi && asciiLowercased(record->appName).find("midi") != std::string::npos;
  });
}

class ChildReader {
 public:
  ChildReader(ScanContext& context, const std::vector<Layer25Win>& windows,
              const std::string& clockText, std::unordered_set<std::uint32_t>& claimed,
              std::vector<MenuBarItemRecord>& records)
      : context_(context), windows_(windows), clockText_(clockText), claimed_(claimed),
        records_(records) {}

  void read(const AppUnderScan& app, AccessibilityElement child, long long idx);

 private:
  ScanContext& context_;
  const std::vector<Layer25Win>& windows_;
  const std::string& clockText_;
  std::unordered_set<std::uint32_t>& claimed_;
  std::vector<MenuBarItemRecord>& records_;
};

void ChildReader::read(const AppUnderScan& app, AccessibilityElement child, long long idx) {
  Accessibility& ax = *context_.platform.accessibility;
  ax.setMessagingTimeout(child, kMessagingTimeout);
  AccessibilityValue positionValue = ax.copyAttributeValue(child, "AXPosition");
  AccessibilityValue sizeValue = ax.copyAttributeValue(child, "AXSize");
  const Point* position = std::get_if<Point>(&positionValue);
  const Size* size = std::get_if<Size>(&sizeValue);
  const Point childPosition = position ? *position : Point{-1.0, 0.0};
  const Size childSize = size ? *size : Size{28.0, 24.0};
  if (childSize.width <= 1.0 && childPosition.x <= 0.0) return;

  const std::string title = stringOrEmpty(ax.copyAttributeValue(child, "AXTitle"));
  const std::string desc = stringOrEmpty(ax.copyAttributeValue(child, "AXDescription"));
  const bool sibling = isSiblingStudioApp(app.bundleId, app.appName);
  const InferredSymbol inferred = inferSymbolAndShortText(app.appName, app.bundleId, title, desc,
                                                          childSize.width, clockText_);

  WindowMatch match = matchWindowForChild(
      {app.bundleId, title, inferred.ccKey, childPosition.x, childSize.width}, windows_, claimed_,
      context_.windowIdentityMap);
  if (match.skipChild) return;
  const Layer25Win* window = match.windowIndex ? &windows_[*match.windowIndex] : nullptr;
  if (childPosition.x <= 0.0 && !window) return;
  if (window) claimed_.insert(window->wid);

  const bool ownApp = app.bundleId == kWrenfoldBundleId;
  MenuBarItemFields fields;
  fields.x = childPosition.x;
  if (window && ((ownApp && childPosition.x < 400.0) || childPosition.x == -1.0)) {
    fields.x = window->x;
  }
  fields.y = childPosition.y;
  const std::string winName = window ? window->name : std::string();
  fields.id = canonicalMenuBarItemKey(app.bundleId, app.appName, title, desc, inferred.ccKey,
                                      winName, childSize.width, idx);
  fields.appName = displayedAppName(app, window);
  const bool hidden = isItemInHiddenKeys(context_.hiddenKeys, fields.id, app.bundleId, inferred.ccKey);
  fields.isBehindNotchOrOffscreen =
      !ownApp && !hidden && (fields.x < 370.0 || fields.y < 0.0 || fields.y > 40.0);
  const bool isControlCenter = app.bundleId == kControlCenterBundleId;
  if (isControlCenter && fields.x < 400.0 && !hidden) return;

  fields.pid = app.pid;
  fields.windowID = window ? window->wid : 0;
  fields.bundleId = app.bundleId;
  fields.itemTitle = title;
  fields.itemDescription = desc;
  fields.controlCenterDefaultsKey = inferred.ccKey;
  if (isDuplicate(records_, fields)) return;

  if (window) {
    context_.windowIdentityMap[window->wid] = CachedWindowIdentity{
        fields.id, app.pid, app.bundleId, fields.appName, title, desc, inferred.ccKey};
  }
  fields.width = std::max(childSize.width, 24.0);
  fields.height = std::max(childSize.height, 24.0);
  fields.isOwnAppDefault = sibling;
  fields.isSystemControlCenter = isControlCenter;
  fields.fallbackSymbol = inferred.symbol;
  fields.shortBadgeText = inferred.shortText;
  fields.liveSnapshot = window ? window->snapshot : nullptr;
  fields.axElement = child;
  records_.emplace_back(std::move(fields));
}

}  // namespace

std::vector<RunningApplication> applicationsToAsk(std::vector<RunningApplication> running) {
  std::erase_if(running, [](const RunningApplication& app) {
    if (!app.bundleIdentifier) return true;
    const std::string& bundleId = *app.bundleIdentifier;
    return bundleId.starts_with("com.apple.") && bundleId != kControlCenterBundleId &&
           bundleId != "com.apple.Spotlight" && bundleId != "com.apple.TextInputMenuAgent";
  });
  std::ranges::stable_partition(running, [](const RunningApplication& app) {
    return *app.bundleIdentifier != kControlCenterBundleId;
  });
  return running;
}

void collectAccessibilityRecords(ScanContext& context,
                                 const std::vector<RunningApplication>& running,
                                 const std::vector<Layer25Win>& windows,
                                 const std::string& clockText,
                                 std::unordered_set<std::uint32_t>& claimed,
                                 std::vector<MenuBarItemRecord>& records) {
  ChildReader reader(context, windows, clockText, claimed, records);
  const Platform& platform = context.platform;
  for (const RunningApplication& asked : applicationsToAsk(running)) {
    AppUnderScan app{asked.processIdentifier, *asked.bundleIdentifier,
                     asked.localizedName.value_or(*asked.bundleIdentifier)};
    context.iconCache.fastAppIcon(app.pid);
    auto children = statusItemElements(*platform.accessibility, app.pid);
    if (!children) continue;
    for (std::size_t idx = 0; idx < children->size(); ++idx) {
      reader.read(app, (*children)[idx], static_cast<long long>(idx));
    }
  }
}

}  // namespace wrenfold
