#include "platform/sim/window_server/accessibility_tree.h"

#include <algorithm>

#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold::sim {
namespace {

enum class ElementKind : std::uint64_t {
  application = 1,
  extrasMenuBar = 2,
  statusItem = 3,
  appMenuBar = 4,
  appMenus = 5,
};

constexpr int kKindShift = 32;
constexpr std::uint64_t kIdMask = 0xffffffffu;

AccessibilityElement makeElement(ElementKind kind, std::uint32_t id) {
  return AccessibilityElement{(static_cast<std::uint64_t>(kind) << kKindShift) | id};
}

ElementKind kindOf(AccessibilityElement element) {
  return static_cast<ElementKind>(element.token >> kKindShift);
}

std::uint32_t idOf(AccessibilityElement element) {
  return static_cast<std::uint32_t>(element.token & kIdMask);
}

std::int32_t pidOf(AccessibilityElement element) {
  return static_cast<std::int32_t>(idOf(element));
}

bool isResponsive(const World& world, std::int32_t pid) {
  return std::none_of(world.applications.begin(), world.applications.end(),
                      [&](const SimApplication& app) {
                        return app.pid == pid && !app.app.accessibilityResponsive;
                      });
}

bool publishesElement(const SimStatusItem& item, std::int32_t pid) {
  return item.ownerPid == pid && item.spec.hasAccessibilityElement;
}

const SimStatusItem* liveStatusItem(const World& world, AccessibilityElement element) {
  const SimStatusItem* item = findStatusItem(world, idOf(element));
  if (!item || !item->visible || !item->spec.hasAccessibilityElement ||
      !isProcessRunning(world, item->ownerPid)) {
    return nullptr;
  }
  return item;
}

AccessibilityValue applicationAttribute(const World& world, std::int32_t pid,
                                        const std::string& attribute) {
  if (attribute == "AXExtrasMenuBar") {
    const bool hasItems =
        std::any_of(world.statusItems.begin(), world.statusItems.end(),
                    [&](const SimStatusItem& item) { return publishesElement(item, pid); });
    return hasItems ? AccessibilityValue{extrasMenuBarElement(pid)} : ax::Absent{};
  }
  if (attribute == "AXMenuBar") {
    return makeElement(ElementKind::appMenuBar, static_cast<std::uint32_t>(pid));
  }
  if (attribute == "AXRole") {
    return std::string("AXApplication");
  }
  if (attribute == "AXTitle") {
    return processName(world, pid).value_or("");
  }
  return ax::Error{ax::kErrorAttributeUnsupported};
}

AccessibilityValue extrasMenuBarAttribute(const World& world, std::int32_t pid,
                                          const std::string& attribute) {
  if (attribute == "AXChildren") {
    ax::Elements children;
    for (const SimStatusItem& item : world.statusItems) {
      if (item.visible && publishesElement(item, pid)) {
        children.push_back(statusItemElement(item.windowNumber));
      }
    }
    return children;
  }
  if (attribute == "AXRole") {
    return std::string("AXMenuBar");
  }
  return ax::Error{ax::kErrorAttributeUnsupported};
}

// An application's menus, from the Apple menu to its last one: the scenario gives only where they
// end, so the menu bar offers them as one element.
AccessibilityValue appMenuBarAttribute(const World& world, ElementKind kind, std::int32_t pid,
                                       const std::string& attribute) {
  if (kind == ElementKind::appMenuBar) {
    if (attribute == "AXChildren") {
      return ax::Elements{makeElement(ElementKind::appMenus, static_cast<std::uint32_t>(pid))};
    }
    return attribute == "AXRole" ? AccessibilityValue{std::string("AXMenuBar")}
                                 : ax::Error{ax::kErrorAttributeUnsupported};
  }
  if (attribute == "AXPosition") {
    return Point{0, 0};
  }
  if (attribute == "AXSize") {
    return Size{world.screen.appMenusEndX, world.screen.menuBarHeight};
  }
  if (attribute == "AXTitle") {
    return processName(world, pid).value_or("");
  }
  return attribute == "AXRole" ? AccessibilityValue{std::string("AXMenuBarItem")}
                               : ax::Error{ax::kErrorAttributeUnsupported};
}

AccessibilityValue statusItemAttribute(const World& world, const SimStatusItem& item,
                                       const std::string& attribute) {
  const AccessibilityQuirks& quirks = item.spec.axQuirks;
  if (attribute == "AXPosition") {
    if (quirks.positionUnreadable) {
      return ax::OtherType{};
    }
    return quirks.reportedPosition.value_or(Point{item.x, item.y});
  }
  if (attribute == "AXSize") {
    if (quirks.sizeUnreadable) {
      return ax::OtherType{};
    }
    return quirks.reportedSize.value_or(Size{statusItemWidth(item), world.screen.menuBarHeight});
  }
  if (attribute == "AXTitle") {
    if (quirks.titleIsNotAString) {
      return ax::OtherType{};
    }
    return item.spec.axTitle;
  }
  if (attribute == "AXDescription") {
    return item.spec.axDescription;
  }
  if (attribute == "AXRole") {
    return std::string("AXMenuBarItem");
  }
  return ax::Error{ax::kErrorAttributeUnsupported};
}

}  // namespace

AccessibilityElement applicationElement(std::int32_t pid) {
  return makeElement(ElementKind::application, static_cast<std::uint32_t>(pid));
}

AccessibilityElement extrasMenuBarElement(std::int32_t pid) {
  return makeElement(ElementKind::extrasMenuBar, static_cast<std::uint32_t>(pid));
}

AccessibilityElement statusItemElement(std::uint32_t windowNumber) {
  return makeElement(ElementKind::statusItem, windowNumber);
}

AccessibilityValue readAccessibilityAttribute(const World& world, AccessibilityElement element,
                                              const std::string& attribute) {
  const ElementKind kind = kindOf(element);
  if (kind == ElementKind::statusItem) {
    const SimStatusItem* item = liveStatusItem(world, element);
    if (!item) {
      return ax::Error{ax::kErrorInvalidElement};
    }
    if (!isResponsive(world, item->ownerPid)) {
      return ax::Error{ax::kErrorCannotComplete};
    }
    return statusItemAttribute(world, *item, attribute);
  }
  const bool namesProcess = kind == ElementKind::application ||
                            kind == ElementKind::extrasMenuBar || kind == ElementKind::appMenuBar ||
                            kind == ElementKind::appMenus;
  const std::int32_t pid = pidOf(element);
  if (!namesProcess || !isProcessRunning(world, pid)) {
    return ax::Error{ax::kErrorInvalidElement};
  }
  if (!isResponsive(world, pid)) {
    return ax::Error{ax::kErrorCannotComplete};
  }
  if (kind == ElementKind::application) {
    return applicationAttribute(world, pid, attribute);
  }
  if (kind == ElementKind::extrasMenuBar) {
    return extrasMenuBarAttribute(world, pid, attribute);
  }
  return appMenuBarAttribute(world, kind, pid, attribute);
}

const SimStatusItem* respondingStatusItem(const World& world, AccessibilityElement element) {
  if (kindOf(element) != ElementKind::statusItem) {
    return nullptr;
  }
  const SimStatusItem* item = liveStatusItem(world, element);
  return item && isResponsive(world, item->ownerPid) ? item : nullptr;
}

}  // namespace wrenfold::sim
