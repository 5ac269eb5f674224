#include "apply_support/apply_outcome.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <variant>

#include "capture/status_window.h"
#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"
#include "store/display_ordering.h"
#include "store/hidden_rules.h"

namespace wrenfold::testing {
namespace {

constexpr char kOwnItemTitle[] = "WrenfoldStatusItem";
constexpr double kSpacerHidingLength = 10000.0;
// The gap the menu bar keeps between the screen's right edge and its rightmost item.
constexpr double kRightMargin = 8.0;

using Windows = std::vector<std::uint32_t>;

bool contains(const Windows& windows, std::uint32_t window) {
  return std::ranges::find(windows, window) != windows.end();
}

bool isSpacer(const sim::SimStatusItem& item) {
  return item.createdByProgram && item.spec.windowTitle == std::string(kSpacerAutosaveName);
}

bool isAnchor(const sim::SimStatusItem& item) {
  return item.fixedRight || (item.createdByProgram && item.spec.windowTitle == kOwnItemTitle);
}

const sim::SimStatusItem* spacerOf(const sim::World& world) {
  auto found = std::ranges::find_if(world.statusItems, isSpacer);
  return found == world.statusItems.end() ? nullptr : &*found;
}

// Where an item stands in the menu bar's right-to-left order; the end for an item that is gone.
std::size_t slotOf(const sim::World& world, std::uint32_t window) {
  auto found = std::ranges::find(world.statusItems, window, &sim::SimStatusItem::windowNumber);
  return static_cast<std::size_t>(std::distance(world.statusItems.begin(), found));
}

std::size_t spacerSlot(const sim::World& world) {
  const sim::SimStatusItem* spacer = spacerOf(world);
  return spacer ? slotOf(world, spacer->windowNumber) : world.statusItems.size();
}

bool leftOfSpacer(const sim::World& world, std::uint32_t window) {
  return slotOf(world, window) > spacerSlot(world);
}

std::string nameOf(const sim::World& world, std::uint32_t window) {
  const sim::SimStatusItem* item = sim::findStatusItem(world, window);
  if (!item) return "window " + std::to_string(window);
  return sim::processName(world, item->ownerPid).value_or("?") + "/" +
         sim::describeStatusItem(*item);
}

std::string namesOf(const sim::World& world, const Windows& windows) {
  std::string names;
  for (std::uint32_t window : windows) names += (names.empty() ? "" : ", ") + nameOf(world, window);
  return names;
}

double leftBoundary(const sim::ScreenState& screen) {
  return screen.notch ? screen.notch->toX : screen.appMenusEndX;
}

// Where the room for the movable items ends on the right: left of the fixed items and the
// program's own.
double anchorsLeftEdge(const sim::World& world) {
  double rightEdge = world.screen.width - kRightMargin;
  for (const sim::SimStatusItem& item : world.statusItems) {
    if (isAnchor(item) && item.visible) rightEdge -= sim::statusItemWidth(item);
  }
  return rightEdge;
}

// The longest run of `order`, from its first item, that fits between `rightEdge` and the left
// limit.
Windows fittingRun(const sim::World& world, const Windows& order, double rightEdge) {
  Windows fitting;
  for (std::uint32_t window : order) {
    const sim::SimStatusItem* item = sim::findStatusItem(world, window);
    if (!item) continue;  // gone from the bar, or never paired with a window
    rightEdge -= sim::statusItemWidth(*item);
    if (rightEdge < leftBoundary(world.screen)) break;
    fitting.push_back(window);
  }
  return fitting;
}

Windows fittingTargets(const sim::World& world, const Windows& visible) {
  return fittingRun(world, visible, anchorsLeftEdge(world));
}

Windows movableOnScreen(const sim::World& world) {
  std::vector<const sim::SimStatusItem*> shown;
  for (const sim::SimStatusItem& item : world.statusItems) {
    if (item.onScreen && item.visible && !isAnchor(item) && !isSpacer(item)) shown.push_back(&item);
  }
  std::ranges::sort(shown, std::greater<>{}, &sim::SimStatusItem::x);
  Windows windows;
  for (const sim::SimStatusItem* item : shown) windows.push_back(item->windowNumber);
  return windows;
}

bool isTarget(const ApplyTargets& targets, std::uint32_t window) {
  return contains(targets.visible, window) || contains(targets.hidden, window);
}

std::vector<std::string> misplacedBefore(const sim::World& before, const ApplyTargets& targets,
                                         const Windows& expected) {
  const std::size_t spacer = spacerSlot(before);
  std::vector<std::size_t> stayers;  // on screen right of the spacer, and never moved
  for (const sim::SimStatusItem& item : before.statusItems) {
    const std::size_t slot = slotOf(before, item.windowNumber);
    if (item.onScreen && slot < spacer && !isAnchor(item) && !isTarget(targets, item.windowNumber))
      stayers.push_back(slot);
  }
  std::vector<std::string> misplaced;
  auto name = [&](std::uint32_t window) {
    return sim::describeStatusItem(*sim::findStatusItem(before, window));
  };
  for (std::uint32_t window : targets.hidden) {
    const sim::SimStatusItem* item = sim::findStatusItem(before, window);
    if (item && slotOf(before, window) < spacer) misplaced.push_back(name(window));
  }
  for (auto target = targets.visible.begin(); target != targets.visible.end(); ++target) {
    if (!contains(expected, *target) || !sim::findStatusItem(before, *target)) continue;
    const std::size_t slot = slotOf(before, *target);
    if (slot > spacer) {
      misplaced.push_back(name(*target));
      continue;
    }
    auto precedes = [&](std::size_t other) { return other < slot; };
    const bool overtaken =
        std::ranges::any_of(stayers, precedes) ||
        std::any_of(std::next(target), targets.visible.end(),
                    [&](std::uint32_t later) { return precedes(slotOf(before, later)); });
    if (overtaken) misplaced.push_back(name(*target));
  }
  return misplaced;
}

std::vector<std::string> draggedDuring(const sim::World& before, const sim::World& after) {
  std::vector<std::string> dragged;
  const auto since = static_cast<std::size_t>(after.eventsLogged - before.eventsLogged);
  for (std::size_t index = after.events.size() - std::min(since, after.events.size());
       index < after.events.size(); ++index) {
    const sim::SimEvent& event = after.events[index];
    if (event.kind == "drag" && !event.detail.empty()) dragged.push_back(event.detail[0]);
  }
  return dragged;
}

void judgeAnchors(const sim::World& after, std::vector<ApplyFinding>& findings) {
  bool pastAnchors = false;
  for (const sim::SimStatusItem& item : after.statusItems) {
    if (!item.visible) continue;
    if (!isAnchor(item)) pastAnchors = true;
    if (isAnchor(item) && (pastAnchors || !item.onScreen)) {
      findings.push_back({ApplyFault::anchorsDisplaced, nameOf(after, item.windowNumber), ""});
    }
  }
}

// Why an item stands where it does not belong, as far as the bar tells.
std::string causeOf(const sim::World& after, std::uint32_t window) {
  const sim::SimStatusItem* item = sim::findStatusItem(after, window);
  if (item && item->spec.ignoresDrags) return "ignores drags";
  return leftOfSpacer(after, window) ? "left of the spacer" : "right of the spacer";
}

void judgeHidden(const sim::World& after, const ApplyTargets& targets,
                 std::vector<ApplyFinding>& findings) {
  for (std::uint32_t window : targets.hidden) {
    const sim::SimStatusItem* item = sim::findStatusItem(after, window);
    if (item && item->onScreen) {
      findings.push_back(
          {ApplyFault::hiddenItemShown, nameOf(after, window), causeOf(after, window)});
    }
  }
}

void judgeMissing(const sim::World& after, const ApplyOutcome& outcome,
                  std::vector<ApplyFinding>& findings) {
  for (std::uint32_t window : outcome.expectedOnScreen) {
    if (contains(outcome.shownOnScreen, window)) continue;
    findings.push_back({ApplyFault::targetMissing, nameOf(after, window), causeOf(after, window)});
  }
}

std::size_t targetIndex(const ApplyTargets& targets, std::uint32_t window) {
  return static_cast<std::size_t>(std::ranges::find(targets.visible, window) -
                                  targets.visible.begin());
}

// Targets past the room may show where one before them stays off screen for good reason (too
// wide for the room left at its slot); in the room of an expected one that is missing they may
// not. Whatever shows must keep the target order.
void judgeShown(const sim::World& after, const ApplyTargets& targets, const ApplyOutcome& outcome,
                std::vector<ApplyFinding>& findings) {
  Windows shownTargets;
  Windows beyondRoom;
  std::size_t leftmostTarget = 0;
  for (std::size_t index = 0; index < outcome.shownOnScreen.size(); ++index) {
    const std::uint32_t window = outcome.shownOnScreen[index];
    if (!contains(targets.visible, window)) continue;
    shownTargets.push_back(window);
    leftmostTarget = index + 1;
    if (!contains(outcome.expectedOnScreen, window)) beyondRoom.push_back(window);
  }
  const bool expectedMissing =
      std::ranges::any_of(outcome.expectedOnScreen,
                          [&](std::uint32_t window) { return !contains(shownTargets, window); });
  if (expectedMissing && !beyondRoom.empty()) {
    findings.push_back({ApplyFault::targetBeyondRoomShown, namesOf(after, beyondRoom), ""});
  }
  Windows outsiders;
  for (std::size_t index = 0; index < leftmostTarget; ++index) {
    const std::uint32_t window = outcome.shownOnScreen[index];
    if (!isTarget(targets, window)) outsiders.push_back(window);
  }
  if (!outsiders.empty()) {
    const bool unknown = std::ranges::any_of(
        outsiders, [&](std::uint32_t window) { return !contains(targets.known, window); });
    findings.push_back({ApplyFault::outsiderAmongTargets, namesOf(after, outsiders),
                        unknown ? "not seen by the scan" : "known but not moved"});
  }
  auto byTargetIndex = [&](std::uint32_t window) { return targetIndex(targets, window); };
  auto unordered = std::ranges::is_sorted_until(shownTargets, {}, byTargetIndex);
  if (unordered != shownTargets.end()) {
    findings.push_back({ApplyFault::wrongOrder,
                        nameOf(after, *unordered) + " stands left of " +
                            nameOf(after, *std::prev(unordered)) + " but belongs right of it",
                        ""});
  }
}

std::optional<double> storedSpacerPosition(const sim::World& world) {
  auto domain = world.preferences.find(sim::kOwnPreferencesDomain);
  if (domain == world.preferences.end()) return std::nullopt;
  auto value = domain->second.find(sim::preferredPositionKey(std::string(kSpacerAutosaveName)));
  if (value == domain->second.end()) return std::nullopt;
  const double* position = std::get_if<double>(&value->second);
  return position ? std::optional<double>(*position) : std::nullopt;
}

// With something hidden the spacer must be long enough to push it away, and its remembered
// place must put it back directly left of the visible items when the program starts again.
void judgeSpacer(const sim::World& after, const ApplyTargets& targets,
                 std::vector<ApplyFinding>& findings) {
  const sim::SimStatusItem* spacer = spacerOf(after);
  if (!spacer || targets.hidden.empty()) return;
  if (spacer->spec.length != kSpacerHidingLength) {
    findings.push_back(
        {ApplyFault::spacerNotHiding, std::to_string(spacer->spec.length) + " pt", ""});
  }
  double leftEdge = after.screen.width - kRightMargin;
  for (const sim::SimStatusItem& item : after.statusItems) {
    const bool placed = contains(targets.visible, item.windowNumber);
    if (item.onScreen && (isAnchor(item) || placed)) leftEdge = std::min(leftEdge, item.x);
  }
  const double expected = after.screen.width - leftEdge;
  const std::optional<double> stored = storedSpacerPosition(after);
  if (!stored || std::abs(*stored - expected) > 0.5) {
    findings.push_back({ApplyFault::spacerPositionWrong,
                        (stored ? std::to_string(*stored) : std::string("nothing")) + " stored, " +
                            std::to_string(expected) + " expected",
                        ""});
  }
}

}  // namespace

ApplyTargets applyTargetsOf(const WrenfoldStore& store) {
  ApplyTargets targets;
  for (const MenuBarItemRecord& item :
       arrangementOrder(store.items(), store.config().orderedKeys, store.hiddenItemIds())) {
    if (item->windowID != 0) targets.visible.push_back(item->windowID);
  }
  for (const MenuBarItemRecord& item : store.hiddenFromBarItems()) {
    if (!isFixedRightSystemItem(item)) targets.hidden.push_back(item->windowID);
  }
  for (const MenuBarItemRecord& item : store.items()) targets.known.push_back(item->windowID);
  return targets;
}

void PrintTo(const ApplyFinding& finding, std::ostream* out) {
  *out << faultName(finding.fault) << ": " << finding.detail;
  if (!finding.cause.empty()) *out << " (" << finding.cause << ")";
}

std::string faultName(ApplyFault fault) {
  switch (fault) {
    case ApplyFault::anchorsDisplaced:
      return "fixed items displaced";
    case ApplyFault::hiddenItemShown:
      return "hidden item still shown";
    case ApplyFault::targetMissing:
      return "visible item off the screen";
    case ApplyFault::targetBeyondRoomShown:
      return "item shown in the room of a missing one";
    case ApplyFault::outsiderAmongTargets:
      return "unmoved item among the visible ones";
    case ApplyFault::wrongOrder:
      return "wrong order";
    case ApplyFault::spacerNotHiding:
      return "spacer not hiding";
    case ApplyFault::spacerPositionWrong:
      return "spacer position wrong";
  }
  return "unknown";
}

ApplyOutcome judgeApply(const sim::World& before, const sim::World& after,
                        const ApplyTargets& targets) {
  ApplyOutcome outcome;
  outcome.expectedOnScreen = fittingTargets(after, targets.visible);
  outcome.shownOnScreen = movableOnScreen(after);
  outcome.misplaced = misplacedBefore(before, targets, outcome.expectedOnScreen);
  outcome.dragged = draggedDuring(before, after);
  judgeAnchors(after, outcome.findings);
  judgeHidden(after, targets, outcome.findings);
  judgeMissing(after, outcome, outcome.findings);
  judgeShown(after, targets, outcome, outcome.findings);
  judgeSpacer(after, targets, outcome.findings);
  return outcome;
}

std::vector<std::string> offScreenThoughTheyFit(const sim::World& after,
                                                const ApplyTargets& targets) {
  Windows order = targets.visible;
  for (const sim::SimStatusItem& item : after.statusItems) {
    const bool other =
        contains(targets.known, item.windowNumber) && !isTarget(targets, item.windowNumber);
    if (item.visible && other && !isAnchor(item) && !isSpacer(item))
      order.push_back(item.windowNumber);
  }
  double rightEdge = anchorsLeftEdge(after);
  const sim::SimStatusItem* spacer = spacerOf(after);
  if (spacer && spacer->visible && spacer->spec.length != kSpacerHidingLength)
    rightEdge -= sim::statusItemWidth(*spacer);
  std::vector<std::string> missing;
  for (std::uint32_t window : fittingRun(after, order, rightEdge)) {
    if (!sim::findStatusItem(after, window)->onScreen) missing.push_back(nameOf(after, window));
  }
  return missing;
}

}  // namespace wrenfold::testing
