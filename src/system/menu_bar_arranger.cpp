#include "system/menu_bar_arranger.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "capture/menu_bar_geometry.h"
#include "capture/menu_bar_scan.h"
#include "capture/status_window.h"

namespace wrenfold {
namespace {

// How far a drop lands inside the stretch it aims at, so that it never lands on the edge itself.
constexpr double kDropInset = 2.0;
// How far beside a neighbour's edge a targeted drop lands: inside it, on the half that names the
// side.
constexpr double kBesideNeighbourInset = 1.0;

// Pauses of one Command-drag, in milliseconds, as a hand would make them: the key goes down, the
// pointer comes over the item, the button goes down and rests, the pointer travels in steps,
// rests, and the button and then the key go up. 313 ms in all.
constexpr int kKeyDownPause = 22;
constexpr int kPointerArrivesPause = 22;
constexpr int kButtonDownPause = 90;
constexpr int kTravelSteps = 8;
constexpr int kTravelStepPause = 13;
constexpr int kBeforeReleasePause = 60;
constexpr int kButtonUpPause = 15;
// After each drag the menu bar lays itself out again before the next frame is read.
constexpr int kAfterDragPause = 210;
// Before the first drag, the studio's own changes to the bar settle.
constexpr int kBeforeFirstDragPause = 280;

// Drops that cross the spacer land this far past its edge; a second try goes further.
constexpr double kAcrossSpacerOffset = 28.0;
constexpr double kFurtherRightOfSpacerOffset = 48.0;
constexpr double kFurtherLeftOfSpacerOffset = 52.0;
// An item whose left edge is within this of the spacer's counts as left of it.
constexpr double kLeftOfSpacerTolerance = 2.0;
// An item whose right edge is within this of where it belongs needs no drag.
constexpr double kInPlaceTolerance = 12.0;
// After a drag, within this it landed; after a second, within the wider one.
constexpr double kLandedTolerance = 24.0;
constexpr double kSecondTryTolerance = 36.0;
// A second drag that moved the item less than this did not move it: the item ignores drags.
constexpr double kIgnoredDragDistance = 10.0;
// A drop aims this far left of the edge it fills, never closer than the floor to the spacer or
// the left limit.
constexpr double kDropLeftOfEdge = 4.0;
constexpr double kDropFloorOffset = 16.0;
// The sizes taken for a window whose bounds the list leaves out.
constexpr double kUnlistedItemWidth = 32.0;
constexpr double kUnlistedSpacerWidth = 18.0;
constexpr double kUnlistedHeight = 24.0;

void pause(const Platform& platform, int milliseconds) {
  platform.clock->sleep(Seconds(milliseconds / 1000.0));
}

void postWithCommand(const Platform& platform, std::optional<InputEvent> event) {
  if (!event) return;
  event->flags = kEventFlagMaskCommand;
  platform.input->post(*event);
}

void releaseCommand(const Platform& platform) {
  if (auto keyUp = platform.input->createKeyboardEvent(EventSource::hidSystemState,
                                                       kVirtualKeyCommand, false)) {
    platform.input->post(*keyUp);
  }
}

std::optional<Rect> liveSpacer(const Platform& platform) {
  auto spacer = queryLiveSpacerFrame(platform);
  if (!spacer) return std::nullopt;
  return spacer->frame;
}

// Every status-item window's frame as the window list gives it, wherever it stands: far off the
// screen included, where an event naming the window still reaches it.
std::unordered_map<std::uint32_t, Rect> listedFrames(const Platform& platform) {
  std::unordered_map<std::uint32_t, Rect> frames;
  for (const WindowInfo& window :
       platform.windowList->copyWindowInfo().value_or(std::vector<WindowInfo>{})) {
    if (window.layer != kStatusItemWindowLayer || !window.bounds || !window.windowNumber) continue;
    const WindowBounds& bounds = *window.bounds;
    frames.emplace(static_cast<std::uint32_t>(*window.windowNumber),
                   Rect{bounds.x.value_or(0), bounds.y.value_or(0), bounds.width.value_or(0),
                        bounds.height.value_or(0)});
  }
  return frames;
}

// One pass over the live menu bar: the geometry it is measured against, the anchors' left edge
// and what has been learned about the items so far.
class Arranger {
 public:
  Arranger(const Platform& platform, const ArrangementRequest& request)
      : platform_(platform), request_(request), geometry_(readMenuBarGeometry(platform)) {}

  ArrangementOutcome run();

 private:
  std::optional<Rect> frameOf(const MovableTargetSpec& target) const {
    return queryLiveFrame(platform_, target.windowID, target.axElement, target.fallbackW,
                          target.fallbackH);
  }
  bool onBar(const std::optional<Rect>& frame) const {
    return frame && geometry_.showsAt(frame->minX());
  }
  void dragAlongMenuBar(double fromX, double toX) {
    performHardwareCommandDrag(platform_, {fromX, kMenuBarEventY}, {toX, kMenuBarEventY});
    pause(platform_, kAfterDragPause);
  }
  // Drops right of the spacer land left of the program's own icon, so the anchors stay rightmost.
  double rightOfSpacerDrop(const Rect& spacer, double offset) const {
    const double anchorEdge = anchorEdge_.value_or(geometry_.screen.maxX());
    return std::min(spacer.maxX() + offset, anchorEdge - kDropInset);
  }
  double leftOfSpacerDrop(const Rect& spacer, double offset) const {
    return std::max(spacer.minX() - offset, geometry_.leftLimit + kDropInset);
  }
  std::optional<double> readAnchorEdge() const;
  void rescueFromHiddenSide(const MovableTargetSpec& target);
  void pushToHiddenSide(const MovableTargetSpec& target);
  double placeVisibleTarget(const MovableTargetSpec& target, double rightEdge);
  // After the passes by position: what they could not reach, moved by events that name windows,
  // round after round while a round still moves something.
  void reconcile();
  bool lineUpVisibleTargets();
  bool bringVisibleTargetsRightOfSpacer();
  bool pushHiddenTargetsLeftOfSpacer();
  std::optional<double> listedX(const MovableTargetSpec& item) const;
  // Left of the neighbour with no other item this pass arranges in between, but for the window
  // `passableWindowID` names.
  bool standsLeftOf(const MovableTargetSpec& item, const MovableTargetSpec& neighbour,
                    std::uint32_t passableWindowID = 0) const;
  bool dragBeside(const MovableTargetSpec& item, const MovableTargetSpec& neighbour, bool leftOfIt);
  std::optional<MovableTargetSpec> leftmostAnchor() const;
  std::optional<double> leftEdgeOfLastFittingTarget() const;
  double dragIntoPlace(const MovableTargetSpec& target, Rect first, double rightEdge, double dropX);
  void countMove(bool took, const MovableTargetSpec& target) {
    if (took) {
      ++outcome_.movedCount;
    } else if (stuck_.insert(target.id).second) {
      outcome_.ignoredDragIds.push_back(target.id);
    }
  }

  const Platform& platform_;
  const ArrangementRequest& request_;
  const MenuBarGeometry geometry_;
  std::optional<double> anchorEdge_;
  std::unordered_map<std::uint32_t, Rect> frames_;  // as the window list gave them last
  MovableTargetSpec spacer_;                        // the reconciliation moves it like an item
  std::unordered_set<std::string> stuck_;           // dragged without effect: not tried again
  ArrangementOutcome outcome_;
};

std::optional<double> Arranger::listedX(const MovableTargetSpec& item) const {
  auto frame = frames_.find(item.windowID);
  return frame == frames_.end() ? std::nullopt : std::optional<double>(frame->second.x);
}

bool Arranger::standsLeftOf(const MovableTargetSpec& item, const MovableTargetSpec& neighbour,
                            std::uint32_t passableWindowID) const {
  const std::optional<double> own = listedX(item);
  const std::optional<double> next = listedX(neighbour);
  if (!own || !next || *own >= *next) return false;
  auto between = [&](const MovableTargetSpec& other) {
    if (other.windowID == item.windowID || other.windowID == passableWindowID) return false;
    const std::optional<double> x = listedX(other);
    return x && *x > *own && *x < *next;
  };
  return std::ranges::none_of(request_.visibleTargets, between) &&
         std::ranges::none_of(request_.hiddenTargets, between) &&
         std::ranges::none_of(request_.anchors, between) && !between(spacer_);
}

bool Arranger::dragBeside(const MovableTargetSpec& item, const MovableTargetSpec& neighbour,
                          bool leftOfIt) {
  if (stuck_.contains(item.id)) return false;
  auto own = frames_.find(item.windowID);
  auto next = frames_.find(neighbour.windowID);
  if (own == frames_.end() || next == frames_.end()) return false;
  const Rect beside = next->second;
  const Point to{
      leftOfIt ? beside.minX() + kBesideNeighbourInset : beside.maxX() - kBesideNeighbourInset,
      kMenuBarEventY};
  performHardwareCommandDrag(
      platform_, {own->second.midX(), kMenuBarEventY}, to,
      DragWindows{{item.windowID, item.ownerPid}, {neighbour.windowID, neighbour.ownerPid}});
  pause(platform_, kAfterDragPause);
  frames_ = listedFrames(platform_);
  const bool took = leftOfIt ? standsLeftOf(item, neighbour) : standsLeftOf(neighbour, item);
  countMove(took, item);
  return took;
}

std::optional<MovableTargetSpec> Arranger::leftmostAnchor() const {
  std::optional<MovableTargetSpec> leftmost;
  for (const MovableTargetSpec& anchor : request_.anchors) {
    const std::optional<double> x = listedX(anchor);
    if (!x || !geometry_.showsAt(*x)) continue;
    if (!leftmost || *x < *listedX(*leftmost)) leftmost = anchor;
  }
  return leftmost;
}

// Visible items line up leftward from the anchors in target order, as many as the room right of
// the left limit holds, and the spacer left of the last of them. The rest stay off the bar
// wherever they stand, so none of them is worth a drag.
bool Arranger::lineUpVisibleTargets() {
  std::optional<MovableTargetSpec> neighbour = leftmostAnchor();
  if (!neighbour) return false;
  bool moved = false;
  double room = *listedX(*neighbour);
  for (const MovableTargetSpec& target : request_.visibleTargets) {
    auto frame = frames_.find(target.windowID);
    if (frame == frames_.end()) continue;  // gone
    room -= frame->second.width;
    if (room < geometry_.leftLimit) break;
    // The spacer may stand in between: it follows the visible items.
    if (!standsLeftOf(target, *neighbour, spacer_.windowID)) {
      moved |= dragBeside(target, *neighbour, true);
    }
    neighbour = target;
  }
  if (!standsLeftOf(spacer_, *neighbour)) moved |= dragBeside(spacer_, *neighbour, true);
  return moved;
}

// A boundary sync leaves the visible order alone and only brings visible items back right of
// the spacer.
bool Arranger::bringVisibleTargetsRightOfSpacer() {
  bool moved = false;
  for (const MovableTargetSpec& target : request_.visibleTargets) {
    const std::optional<double> x = listedX(target);
    const std::optional<double> spacerX = listedX(spacer_);
    if (x && spacerX && *x < *spacerX) moved |= dragBeside(target, spacer_, false);
  }
  return moved;
}

bool Arranger::pushHiddenTargetsLeftOfSpacer() {
  bool moved = false;
  for (const MovableTargetSpec& target : request_.hiddenTargets) {
    const std::optional<double> x = listedX(target);
    const std::optional<double> spacerX = listedX(spacer_);
    if (x && spacerX && *x > *spacerX) moved |= dragBeside(target, spacer_, true);
  }
  return moved;
}

std::optional<double> Arranger::leftEdgeOfLastFittingTarget() const {
  std::optional<double> edge;
  for (const MovableTargetSpec& target : request_.visibleTargets) {
    const std::optional<double> x = listedX(target);
    if (x && geometry_.showsAt(*x)) edge = std::min(edge.value_or(*x), *x);
  }
  return edge;
}

void Arranger::reconcile() {
  const std::optional<SpacerFrame> spacer = queryLiveSpacerFrame(platform_);
  if (!spacer) return;
  spacer_ = MovableTargetSpec{.id = std::string(kSpacerAutosaveName),
                              .windowID = spacer->windowID,
                              .ownerPid = platform_.workspace->currentProcessIdentifier()};
  constexpr int kMostRounds = 3;
  for (int round = 0; round < kMostRounds; ++round) {
    frames_ = listedFrames(platform_);
    const bool moved = request_.onlySyncSpacerBoundary ? bringVisibleTargetsRightOfSpacer()
                                                       : lineUpVisibleTargets();
    if (!(pushHiddenTargetsLeftOfSpacer() || moved)) return;
  }
}

// The left edge of the fixed items at the right end, which the ordered items line up against:
// the leftmost of those standing in the menu bar.
std::optional<double> Arranger::readAnchorEdge() const {
  std::optional<double> edge;
  for (const MovableTargetSpec& anchor : request_.anchors) {
    auto frame = queryLiveFrame(platform_, anchor.windowID, std::nullopt, kUnlistedItemWidth,
                                kUnlistedHeight);
    if (onBar(frame)) edge = std::min(edge.value_or(frame->minX()), frame->minX());
  }
  return edge;
}

// A visible item left of the spacer's right edge is in the zone the spacer pushes away.
void Arranger::rescueFromHiddenSide(const MovableTargetSpec& target) {
  auto spacer = liveSpacer(platform_);
  if (!onBar(spacer)) return;
  auto frame = frameOf(target);
  if (!onBar(frame) || frame->maxX() >= spacer->maxX()) return;
  dragAlongMenuBar(frame->midX(), rightOfSpacerDrop(*spacer, kAcrossSpacerOffset));
  spacer = liveSpacer(platform_);
  frame = frameOf(target);
  if (spacer && frame && frame->maxX() < spacer->maxX()) {
    dragAlongMenuBar(frame->midX(), rightOfSpacerDrop(*spacer, kFurtherRightOfSpacerOffset));
    spacer = liveSpacer(platform_);
    frame = frameOf(target);
  }
  countMove(spacer && frame && frame->maxX() >= spacer->maxX(), target);
}

// An item pushed far enough off the screen has no frame left to read: it is hidden all the same.
void Arranger::pushToHiddenSide(const MovableTargetSpec& target) {
  auto spacer = liveSpacer(platform_);
  if (!onBar(spacer)) return;
  auto frame = frameOf(target);
  if (!frame || frame->minX() <= spacer->minX() - kLeftOfSpacerTolerance) return;
  dragAlongMenuBar(frame->midX(), leftOfSpacerDrop(*spacer, kAcrossSpacerOffset));
  spacer = liveSpacer(platform_);
  frame = frameOf(target);
  if (spacer && frame && frame->minX() > spacer->minX() - kLeftOfSpacerTolerance) {
    dragAlongMenuBar(frame->midX(), leftOfSpacerDrop(*spacer, kFurtherLeftOfSpacerOffset));
    spacer = liveSpacer(platform_);
    frame = frameOf(target);
  }
  countMove(spacer && (!frame || frame->minX() <= spacer->minX() - kLeftOfSpacerTolerance), target);
}

// Drags a misplaced item so that its right edge touches `rightEdge`; returns the edge the next
// item must touch.
double Arranger::dragIntoPlace(const MovableTargetSpec& target, Rect first, double rightEdge,
                               double dropX) {
  dragAlongMenuBar(first.midX(), dropX);
  auto frame = frameOf(target);
  if (!frame) return rightEdge;
  if (std::abs(frame->maxX() - rightEdge) <= kLandedTolerance) {
    countMove(true, target);
    return frame->minX();
  }
  if (frame->maxX() >= rightEdge - kLandedTolerance) return rightEdge;
  dragAlongMenuBar(frame->midX(), dropX);
  frame = frameOf(target);
  if (!frame) return rightEdge;
  const bool landed = std::abs(frame->maxX() - rightEdge) <= kSecondTryTolerance;
  const bool stuck = !landed && frame->maxX() - first.maxX() <= kIgnoredDragDistance;
  countMove(landed, target);
  return stuck ? rightEdge : frame->minX();
}

double Arranger::placeVisibleTarget(const MovableTargetSpec& target, double rightEdge) {
  auto frame = frameOf(target);
  if (!onBar(frame)) return rightEdge;
  if (std::abs(frame->maxX() - rightEdge) <= kInPlaceTolerance) return frame->minX();
  if (frame->maxX() >= rightEdge - kInPlaceTolerance) return std::min(rightEdge, frame->minX());
  auto spacer = liveSpacer(platform_);
  // Never left of the spacer: a visible item dropped there would be pushed away with it.
  const double dropFloor =
      (onBar(spacer) ? spacer->maxX() : geometry_.leftLimit) + kDropFloorOffset;
  const double dropX =
      std::min(std::max(rightEdge - kDropLeftOfEdge, dropFloor), *anchorEdge_ - kDropInset);
  return dragIntoPlace(target, *frame, rightEdge, dropX);
}

ArrangementOutcome Arranger::run() {
  if (!platform_.windowList->copyWindowInfo()) {
    outcome_.missingService = MissingService::windowList;
    return outcome_;
  }
  // The pointer's place is read with the same kind of event the drags are made of.
  const std::optional<Point> pointer = platform_.input->currentPointerLocation();
  if (!pointer) {
    outcome_.missingService = MissingService::syntheticEvents;
    return outcome_;
  }
  anchorEdge_ = readAnchorEdge();
  for (auto target = request_.visibleTargets.rbegin(); target != request_.visibleTargets.rend();
       ++target) {
    rescueFromHiddenSide(*target);
  }
  for (const MovableTargetSpec& target : request_.hiddenTargets) pushToHiddenSide(target);
  anchorEdge_ = readAnchorEdge();
  if (!request_.onlySyncSpacerBoundary && anchorEdge_) {
    double rightEdge = *anchorEdge_;
    for (const MovableTargetSpec& target : request_.visibleTargets) {
      rightEdge = placeVisibleTarget(target, rightEdge);
    }
  }
  reconcile();
  // The spacer now stands left of the last visible item that fits: where it belongs, even when
  // those items leave it no room on the bar.
  if (auto spacer = liveSpacer(platform_); spacer && spacer->maxX() >= geometry_.leftLimit) {
    outcome_.slotRightEdgeX = spacer->maxX();
  } else if (auto edge = leftEdgeOfLastFittingTarget()) {
    outcome_.slotRightEdgeX = edge;
  }
  // Only drags take the pointer; an apply that made none leaves it alone.
  if (platform_.input->currentPointerLocation() != pointer) platform_.input->warpCursor(*pointer);
  return outcome_;
}

}  // namespace

void performHardwareCommandDrag(const Platform& platform, Point from, Point to,
                                const std::optional<DragWindows>& windows) {
  SyntheticInput& input = *platform.input;
  const EventSource source = EventSource::hidSystemState;
  postWithCommand(platform, input.createKeyboardEvent(source, kVirtualKeyCommand, true));
  pause(platform, kKeyDownPause);
  postWithCommand(platform, input.createMouseEvent(source, InputEventType::mouseMoved, from));
  pause(platform, kPointerArrivesPause);
  auto mouseDown = input.createMouseEvent(source, InputEventType::leftMouseDown, from);
  auto mouseUp = input.createMouseEvent(source, InputEventType::leftMouseUp, to);
  if (!mouseDown || !mouseUp) {
    releaseCommand(platform);
    return;
  }
  auto postNaming = [&](InputEvent event, const std::optional<WindowAddress>& window) {
    event.flags = kEventFlagMaskCommand;
    if (window) {
      input.postToWindow(event, window->windowID, window->ownerPid);
    } else {
      input.post(event);
    }
  };
  postNaming(*mouseDown, windows ? std::optional(windows->pickUp) : std::nullopt);
  pause(platform, kButtonDownPause);
  for (int step = 1; step <= kTravelSteps; ++step) {
    Point along = step == kTravelSteps ? to
                                       : Point{from.x + (to.x - from.x) * step / kTravelSteps,
                                               from.y + (to.y - from.y) * step / kTravelSteps};
    postWithCommand(platform,
                    input.createMouseEvent(source, InputEventType::leftMouseDragged, along));
    pause(platform, kTravelStepPause);
  }
  pause(platform, kBeforeReleasePause);
  postNaming(*mouseUp, windows ? std::optional(windows->dropBeside) : std::nullopt);
  pause(platform, kButtonUpPause);
  releaseCommand(platform);
}

std::optional<SpacerFrame> queryLiveSpacerFrame(const Platform& platform) {
  auto windows = platform.windowList->copyWindowInfo();
  if (!windows) return std::nullopt;
  for (const WindowInfo& window : *windows) {
    if (window.layer != kStatusItemWindowLayer || window.name != kSpacerAutosaveName) continue;
    WindowBounds bounds = window.bounds.value_or(WindowBounds{});
    return SpacerFrame{
        static_cast<std::uint32_t>(window.windowNumber.value_or(0)),
        Rect{bounds.x.value_or(0), bounds.y.value_or(0),
             bounds.width.value_or(kUnlistedSpacerWidth), bounds.height.value_or(kUnlistedHeight)}};
  }
  return std::nullopt;
}

ArrangementOutcome arrangeMenuBar(const Platform& platform, const ArrangementRequest& request) {
  pause(platform, kBeforeFirstDragPause);
  return Arranger(platform, request).run();
}

}  // namespace wrenfold
