#include "platform/sim/window_server/menu_bar_mouse.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

std::size_t indexOf(const World& world, std::uint32_t windowNumber) {
  std::size_t index = 0;
  while (world.statusItems[index].windowNumber != windowNumber) {
    ++index;
  }
  return index;
}

// Where a dropped item goes among the others, which keep the places the user saw.
std::size_t dropSlot(const World& world, double dropX) {
  const auto& items = world.statusItems;
  const std::size_t firstMovable = firstMovableSlot(world);
  for (std::size_t index = items.size(); index-- > 0;) {
    const SimStatusItem& item = items[index];
    if (item.visible && item.x + statusItemWidth(item) / 2 > dropX) {
      return std::max(index + 1, firstMovable);
    }
  }
  return firstMovable;
}

void storePreferredPosition(World& world, const SimStatusItem& item) {
  const auto domain = preferencesDomainOfProcess(world, item.ownerPid);
  if (!domain || item.spec.autosaveName.empty()) {
    return;
  }
  const double position = world.screen.width - (item.x + statusItemWidth(item));
  world.preferences[*domain].insert_or_assign(preferredPositionKey(item.spec.autosaveName),
                                              position);
}

// Takes the held item out of the bar and puts it back at the slot `slotAfterRemoval` chooses
// among the others, unless the item ignores drags.
void dropHeldItem(World& world, std::uint32_t windowNumber, double now,
                  const std::function<std::size_t(const World&)>& slotAfterRemoval) {
  const std::size_t from = indexOf(world, windowNumber);
  const std::string name = describeStatusItem(world.statusItems[from]);
  const double fromX = world.statusItems[from].x;
  if (world.statusItems[from].spec.ignoresDrags) {
    logEvent(world, now, "drag", {name, formatPoints(fromX), formatPoints(fromX), "ignored"});
    return;
  }
  SimStatusItem item = std::move(world.statusItems[from]);
  world.statusItems.erase(world.statusItems.begin() + static_cast<std::ptrdiff_t>(from));
  const std::size_t to = std::max(slotAfterRemoval(world), firstMovableSlot(world));
  world.statusItems.insert(world.statusItems.begin() + static_cast<std::ptrdiff_t>(to),
                           std::move(item));
  layOutMenuBar(world);
  const SimStatusItem& dropped = world.statusItems[to];
  storePreferredPosition(world, dropped);
  logEvent(world, now, "drag", {name, formatPoints(fromX), formatPoints(dropped.x)});
}

// Beside the named window: its left half puts the item left of it, later in the right-to-left
// list; its right half puts it right of it.
std::size_t slotBeside(const World& world, std::uint32_t target, double dropX) {
  const std::size_t index = indexOf(world, target);
  const SimStatusItem& item = world.statusItems[index];
  return dropX < item.x + statusItemWidth(item) / 2 ? index + 1 : index;
}

const SimStatusItem* targetedItem(const World& world, std::optional<std::uint32_t> targetWindow) {
  const SimStatusItem* item = targetWindow ? findStatusItem(world, *targetWindow) : nullptr;
  return item && item->visible ? item : nullptr;
}

}  // namespace

void leftMouseDown(World& world, Point point, std::optional<std::uint32_t> targetWindow,
                   bool withCommand, double now) {
  world.heldItem.reset();
  world.pressedItem.reset();
  const SimStatusItem* item =
      targetWindow ? targetedItem(world, targetWindow) : statusItemAt(world, point);
  if (!item) {
    return;
  }
  if (withCommand) {
    if (!item->fixedRight) {
      world.heldItem = HeldItem{item->windowNumber, point};
    }
    return;
  }
  if (item->createdByProgram) {
    world.pressedItem = item->windowNumber;
    return;
  }
  logEvent(world, now, "menu-opened", {describeStatusItem(*item), "click"});
}

std::optional<std::uint32_t> leftMouseUp(World& world, Point point,
                                         std::optional<std::uint32_t> targetWindow, double now) {
  const auto held = std::exchange(world.heldItem, std::nullopt);
  const auto pressed = std::exchange(world.pressedItem, std::nullopt);
  const SimStatusItem* target = targetedItem(world, targetWindow);
  if (held && findStatusItem(world, held->windowNumber)) {
    if (target && target->windowNumber != held->windowNumber) {
      const std::uint32_t beside = target->windowNumber;
      dropHeldItem(world, held->windowNumber, now,
                   [&](const World& rest) { return slotBeside(rest, beside, point.x); });
    } else if (!targetWindow) {
      dropHeldItem(world, held->windowNumber, now,
                   [&](const World& rest) { return dropSlot(rest, point.x); });
    }
    return std::nullopt;
  }
  const SimStatusItem* item = targetWindow ? target : statusItemAt(world, point);
  if (pressed && item && item->windowNumber == *pressed) {
    return *pressed;
  }
  return std::nullopt;
}

}  // namespace wrenfold::sim
