#include "capture/accessibility_pass.h"

#include <algorithm>

#include "capture/kept_records.h"
#include "capture/sibling_apps.h"
#include "capture/symbol_inference.h"
#include "capture/window_matching.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

// One unresponsive application may stall each call this long, and no longer.
constexpr double kMessagingTimeout = 0.03;

// What every child of one application shares, worked out once for all of them. The texts are
// those of the running application the pass was given.
struct AppUnderScan {
  explicit AppUnderScan(const RunningApplication& app)
      : pid(app.processIdentifier),
        bundleId(*app.bundleIdentifier),
        appName(app.localizedName ? *app.localizedName : *app.bundleIdentifier),
        clues(appName, bundleId),
        sibling(isSiblingStudioApp(bundleId, appName)),
        own(bundleId == kWrenfoldBundleId),
        controlCenter(bundleId == kControlCenterBundleId) {}

  std::int32_t pid = 0;
  std::string_view bundleId;
  std::string_view appName;
  ApplicationClues clues;
  bool sibling = false;
  bool own = false;
  bool controlCenter = false;
};

std::string stringOrEmpty(AccessibilityValue&& value) {
  std::string* text = std::get_if<std::string>(&value);
  return text ? std::move(*text) : std::string();
}

std::optional<std::string_view> viewOf(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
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

std::string displayedAppName(const AppUnderScan& app, const StatusItemWindow* window) {
  if (app.bundleId != "com.raycast.macos" || !window) return std::string(app.appName);
  if (window->name.find("obsidian") != std::string::npos) return "Obsidian (Raycast)";
  if (window->name.find("menu-bar") != std::string::npos) return "Raycast Extension";
  return std::string(app.appName);
}

// Assigned member by member: the identity is usually the one the last scan wrote, and assigning
// a text over an equal one reuses its storage.
void rememberIdentity(CachedWindowIdentity& identity, const MenuBarItemFields& fields) {
  identity.id = fields.id;
  identity.pid = fields.pid;
  identity.bundleId = fields.bundleId;
  identity.appName = fields.appName;
  identity.itemTitle = fields.itemTitle;
  identity.itemDescription = fields.itemDescription;
  identity.ccKey = fields.controlCenterDefaultsKey;
}

class ChildReader {
 public:
  ChildReader(ScanContext& context, const MenuBarGeometry& geometry,
              std::vector<StatusItemWindow>& windows, const std::string& clockText,
              std::unordered_set<std::uint32_t>& claimed, KeptRecords& kept)
      : context_(context),
        geometry_(geometry),
        windows_(windows),
        index_(windows, claimed, context.windowIdentityMap),
        clockText_(clockText),
        claimed_(claimed),
        kept_(kept) {}

  void read(const AppUnderScan& app, AccessibilityElement child, long long idx);

 private:
  ScanContext& context_;
  const MenuBarGeometry& geometry_;
  std::vector<StatusItemWindow>& windows_;
  WindowIndex index_;
  const std::string& clockText_;
  std::unordered_set<std::uint32_t>& claimed_;
  KeptRecords& kept_;
};

// Every item of every scan passes through here: texts are moved rather than copied where the
// record is their last user, and an unchanged identity is written over in place.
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

  MenuBarItemFields fields;
  fields.itemTitle = stringOrEmpty(ax.copyAttributeValue(child, "AXTitle"));
  fields.itemDescription = stringOrEmpty(ax.copyAttributeValue(child, "AXDescription"));
  const std::string& title = fields.itemTitle;
  const std::string& desc = fields.itemDescription;
  InferredSymbol inferred =
      inferSymbolAndShortText(app.clues, title, desc, childSize.width, clockText_);

  WindowMatch match = matchWindowForChild(
      {app.bundleId, title, viewOf(inferred.ccKey), childPosition.x, childSize.width}, index_);
  if (match.skipChild) return;
  StatusItemWindow* window = match.windowIndex ? &windows_[*match.windowIndex] : nullptr;
  if (childPosition.x <= 0.0 && !window) return;
  if (window) claimed_.insert(window->wid);

  fields.x = childPosition.x;
  if (window && ((app.own && childPosition.x < geometry_.leftLimit) || childPosition.x == -1.0)) {
    fields.x = window->x;
  }
  fields.y = childPosition.y;
  const std::string_view winName = window ? std::string_view(window->name) : std::string_view();
  fields.id = canonicalMenuBarItemKey(app.bundleId, app.appName, title, desc, inferred.ccKey,
                                      winName, childSize.width, idx);
  fields.appName = displayedAppName(app, window);
  const bool hidden =
      isItemInHiddenKeys(context_.hiddenKeys, fields.id, app.bundleId, inferred.ccKey);
  // A Control Center module pushed out of view is flagged like any other item, so that it is
  // listed behind the notch rather than missing from every list.
  fields.isBehindNotchOrOffscreen =
      !app.own && !hidden && (fields.x < geometry_.leftLimit || fields.y < 0.0 || fields.y > 40.0);

  fields.pid = app.pid;
  fields.windowID = window ? window->wid : 0;
  fields.bundleId = app.bundleId;
  fields.controlCenterDefaultsKey = std::move(inferred.ccKey);
  if (kept_.repeat(fields)) return;

  if (window) rememberIdentity(context_.windowIdentityMap[window->wid], fields);
  fields.width = std::max(childSize.width, 24.0);
  fields.height = std::max(childSize.height, 24.0);
  fields.isOwnAppDefault = app.sibling;
  fields.isSystemControlCenter = app.controlCenter;
  fields.fallbackSymbol = std::move(inferred.symbol);
  fields.shortBadgeText = std::move(inferred.shortText);
  // Claimed, the window is made into no other record: its picture moves rather than being shared.
  fields.liveSnapshot = window ? std::move(window->snapshot) : nullptr;
  fields.axElement = child;
  kept_.keep(std::move(fields));
}

}  // namespace

std::vector<const RunningApplication*> applicationsToAsk(
    const std::vector<RunningApplication>& running) {
  std::vector<const RunningApplication*> asked;
  for (const RunningApplication& app : running) {
    if (!app.bundleIdentifier) continue;
    const std::string& bundleId = *app.bundleIdentifier;
    if (bundleId.starts_with("com.apple.") && bundleId != kControlCenterBundleId &&
        bundleId != kSpotlightBundleId && bundleId != kInputMenuBundleId) {
      continue;
    }
    asked.push_back(&app);
  }
  std::ranges::stable_partition(asked, [](const RunningApplication* app) {
    return *app->bundleIdentifier != kControlCenterBundleId;
  });
  return asked;
}

std::unordered_set<std::int32_t> collectAccessibilityRecords(
    ScanContext& context, const std::vector<RunningApplication>& running,
    const MenuBarGeometry& geometry, std::vector<StatusItemWindow>& windows,
    const std::string& clockText, std::unordered_set<std::uint32_t>& claimed, KeptRecords& kept) {
  ChildReader reader(context, geometry, windows, clockText, claimed, kept);
  const Platform& platform = context.platform;
  const std::vector<const RunningApplication*> applications = applicationsToAsk(running);
  std::unordered_set<std::int32_t> answered;
  answered.reserve(applications.size());
  for (const RunningApplication* asked : applications) {
    if (context.pictures == ScanPictures::taken) {
      context.iconCache.fastAppIcon(asked->processIdentifier);
    }
    auto children = statusItemElements(*platform.accessibility, asked->processIdentifier);
    if (!children || children->empty()) continue;
    answered.insert(asked->processIdentifier);
    const AppUnderScan app(*asked);
    for (std::size_t idx = 0; idx < children->size(); ++idx) {
      reader.read(app, (*children)[idx], static_cast<long long>(idx));
    }
  }
  return answered;
}

}  // namespace wrenfold
