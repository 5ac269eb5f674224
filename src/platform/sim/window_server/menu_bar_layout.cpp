#include "platform/sim/window_server/menu_bar_layout.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold::sim {

double statusItemWidth(const SimStatusItem& item) {
  if (item.spec.length >= 0) return item.spec.length;
  constexpr double kButtonPadding = 10;
  if (item.buttonImage) return item.buttonImage->pointWidth + kButtonPadding;
  if (!item.buttonTitle.empty())
    return 7.0 * static_cast<double>(item.buttonTitle.size()) + kButtonPadding;
  return kButtonPadding;
}
namespace {

// The gap between the screen's right edge and the rightmost item.
constexpr double kRightMargin = 8;

// Status items may not reach left of this x.
double leftBoundary(const ScreenState& screen) {
  return screen.notch ? screen.notch->toX : screen.appMenusEndX;
}

double midX(const SimStatusItem& item) { return item.x + statusItemWidth(item) / 2; }

std::optional<double> storedPreferredPosition(const World& world, const std::string& domain,
                                              const std::string& autosaveName) {
  if (autosaveName.empty()) {
    return std::nullopt;
  }
  const auto values = world.preferences.find(domain);
  if (values == world.preferences.end()) {
    return std::nullopt;
  }
  const auto value = values->second.find(preferredPositionKey(autosaveName));
  if (value == values->second.end()) {
    return std::nullopt;
  }
  if (const auto* real = std::get_if<double>(&value->second)) {
    return *real;
  }
  if (const auto* integer = std::get_if<std::int64_t>(&value->second)) {
    return static_cast<double>(*integer);
  }
  return std::nullopt;
}

// Right of the first movable item whose middle lies left of the preferred right edge.
std::size_t slotForPreferredPosition(const World& world, double position) {
  const double rightEdge = world.screen.width - position;
  const auto& items = world.statusItems;
  for (std::size_t index = firstMovableSlot(world); index < items.size(); ++index) {
    if (items[index].visible && midX(items[index]) < rightEdge) {
      return index;
    }
  }
  return items.size();
}

// The slot of the leftmost movable item still on screen, which the new item takes.
std::size_t leftmostOnScreenSlot(const World& world) {
  const auto& items = world.statusItems;
  const std::size_t firstMovable = firstMovableSlot(world);
  for (std::size_t index = items.size(); index-- > firstMovable;) {
    if (items[index].visible && items[index].onScreen) {
      return index;
    }
  }
  return firstMovable;
}

std::size_t slotForNewItem(const World& world, const std::string& domain,
                           const StatusItemTemplate& spec, bool fixedRight) {
  if (fixedRight) {
    return firstMovableSlot(world);
  }
  if (const auto position = storedPreferredPosition(world, domain, spec.autosaveName)) {
    return slotForPreferredPosition(world, *position);
  }
  return leftmostOnScreenSlot(world);
}

// A gesture on an item that is gone ends with it.
void afterRemoval(World& world) {
  if (world.heldItem && !findStatusItem(world, world.heldItem->windowNumber)) {
    world.heldItem.reset();
  }
  if (world.pressedItem && !findStatusItem(world, *world.pressedItem)) {
    world.pressedItem.reset();
  }
  layOutMenuBar(world);
}

}  // namespace

std::string preferredPositionKey(const std::string& autosaveName) {
  return "NSStatusItem Preferred Position " + autosaveName;
}

std::size_t firstMovableSlot(const World& world) {
  const auto& items = world.statusItems;
  const auto lastFixed = std::find_if(items.rbegin(), items.rend(),
                                      [](const SimStatusItem& item) { return item.fixedRight; });
  return static_cast<std::size_t>(items.rend() - lastFixed);
}

void layOutMenuBar(World& world) {
  const double boundary = leftBoundary(world.screen);
  double rightEdge = world.screen.width - kRightMargin;
  bool overflowing = false;
  for (SimStatusItem& item : world.statusItems) {
    item.y = 0;
    if (!item.visible) {
      item.x = rightEdge;
      item.onScreen = false;
      continue;
    }
    if (!overflowing && rightEdge - statusItemWidth(item) < boundary) {
      overflowing = true;
      rightEdge = std::min(rightEdge, 0.0);
    }
    item.x = rightEdge - statusItemWidth(item);
    item.onScreen = !overflowing;
    rightEdge = item.x;
  }
}

std::uint32_t addStatusItem(World& world, std::int32_t ownerPid,
                            const std::string& preferencesDomain, StatusItemTemplate spec,
                            bool fixedRight) {
  layOutMenuBar(world);
  const std::size_t slot = slotForNewItem(world, preferencesDomain, spec, fixedRight);
  SimStatusItem item;
  item.windowNumber = world.nextWindowNumber++;
  item.ownerPid = ownerPid;
  item.spec = std::move(spec);
  item.fixedRight = fixedRight;
  world.statusItems.insert(world.statusItems.begin() + static_cast<std::ptrdiff_t>(slot),
                           std::move(item));
  layOutMenuBar(world);
  return world.statusItems[slot].windowNumber;
}

void removeStatusItemsOf(World& world, std::int32_t pid) {
  std::erase_if(world.statusItems, [&](const SimStatusItem& item) { return item.ownerPid == pid; });
  afterRemoval(world);
}

void removeStatusItem(World& world, std::uint32_t windowNumber) {
  std::erase_if(world.statusItems,
                [&](const SimStatusItem& item) { return item.windowNumber == windowNumber; });
  afterRemoval(world);
}

void moveToPreferredPosition(World& world, std::uint32_t windowNumber,
                             const std::string& preferencesDomain) {
  auto& items = world.statusItems;
  const auto found = std::find_if(items.begin(), items.end(), [&](const SimStatusItem& item) {
    return item.windowNumber == windowNumber;
  });
  if (found == items.end() || found->fixedRight) {
    return;
  }
  const auto position = storedPreferredPosition(world, preferencesDomain, found->spec.autosaveName);
  if (!position) {
    return;
  }
  SimStatusItem item = std::move(*found);
  items.erase(found);
  layOutMenuBar(world);
  const std::size_t slot = slotForPreferredPosition(world, *position);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(slot), std::move(item));
  layOutMenuBar(world);
}

}  // namespace wrenfold::sim
