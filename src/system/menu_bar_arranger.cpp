#include "system/menu_bar_arranger.h"

#include <algorithm>
#include <cmath>

#include "capture/menu_bar_scan.h"
#include "capture/status_window.h"

namespace wrenfold {
namespace {

// Items this close to the left of the screen are taken as pushed away already.
constexpr double kSpacerMinX = 180.0;
constexpr double kRescueItemMinX = 150.0;
constexpr double kOrderingItemMinX = 250.0;
constexpr double kAnchorMinX = 900.0;
constexpr double kDefaultAnchorEdge = 1656.0;
constexpr double kDefaultDropFloor = 416.0;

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

std::optional<Rect> frameOf(const Platform& platform, const MovableTargetSpec& target) {
  return queryLiveFrame(platform, target.windowID, target.axElement, target.fallbackW,
                        target.fallbackH);
}

void dragAlongMenuBar(const Platform& platform, double fromX, double toX) {
  performHardwareCommandDrag(platform, {fromX, kMenuBarEventY}, {toX, kMenuBarEventY});
  pause(platform, 210);
}

std::optional<Rect> liveSpacer(const Platform& platform) {
  auto spacer = queryLiveSpacerFrame(platform);
  if (!spacer) return std::nullopt;
  return spacer->frame;
}

// A visible item left of the spacer's right edge is in the zone the spacer pushes away.
void rescueFromHiddenSide(const Platform& platform, const MovableTargetSpec& target,
                          int& movedCount) {
  auto spacer = liveSpacer(platform);
  if (!spacer || spacer->minX() <= kSpacerMinX) return;
  auto frame = frameOf(platform, target);
  if (!frame || frame->minX() <= kRescueItemMinX) return;
  if (frame->maxX() < spacer->maxX()) {
    dragAlongMenuBar(platform, frame->midX(), std::min(spacer->maxX() + 28.0, 1680.0));
    ++movedCount;
  }
  spacer = liveSpacer(platform);
  frame = frameOf(platform, target);
  if (spacer && frame && frame->maxX() < spacer->maxX()) {
    dragAlongMenuBar(platform, frame->midX(), std::min(spacer->maxX() + 48.0, 1680.0));
  }
}

void pushToHiddenSide(const Platform& platform, const MovableTargetSpec& target, int& movedCount) {
  auto spacer = liveSpacer(platform);
  if (!spacer || spacer->minX() <= kSpacerMinX) return;
  auto frame = frameOf(platform, target);
  if (!frame) return;
  if (frame->minX() > spacer->minX() - 2.0) {
    dragAlongMenuBar(platform, frame->midX(), std::max(spacer->minX() - 28.0, 250.0));
    ++movedCount;
  }
  spacer = liveSpacer(platform);
  frame = frameOf(platform, target);
  if (spacer && frame && frame->minX() > spacer->minX() - 2.0) {
    dragAlongMenuBar(platform, frame->midX(), std::max(spacer->minX() - 52.0, 220.0));
  }
}

// The left edge of the fixed items at the right end, which the ordered items line up against.
double anchorEdge(const Platform& platform, const std::vector<std::uint32_t>& anchorWindowIDs) {
  std::optional<double> edge;
  for (std::uint32_t windowID : anchorWindowIDs) {
    auto frame = queryLiveFrame(platform, windowID, std::nullopt, 32.0, 24.0);
    if (frame && frame->minX() > kAnchorMinX)
      edge = std::min(edge.value_or(frame->minX()), frame->minX());
  }
  return edge.value_or(kDefaultAnchorEdge);
}

// Drags a misplaced item so that its right edge touches `rightEdge`; returns the edge the next
// item must touch.
double dragIntoPlace(const Platform& platform, const MovableTargetSpec& target, Rect first,
                     double rightEdge, double dropFloor, int& movedCount) {
  const double dropX = std::max(rightEdge - 4.0, dropFloor);
  dragAlongMenuBar(platform, first.midX(), dropX);
  ++movedCount;
  auto frame = frameOf(platform, target);
  if (!frame) return rightEdge;
  if (std::abs(frame->maxX() - rightEdge) <= 24.0) return frame->minX();
  if (frame->maxX() >= rightEdge - 24.0) return rightEdge;
  dragAlongMenuBar(platform, frame->midX(), dropX);
  frame = frameOf(platform, target);
  if (!frame) return rightEdge;
  bool stuck = std::abs(frame->maxX() - rightEdge) > 36.0 && frame->maxX() - first.maxX() <= 10.0;
  return stuck ? rightEdge : frame->minX();
}

double placeVisibleTarget(const Platform& platform, const MovableTargetSpec& target,
                          double rightEdge, int& movedCount) {
  auto frame = frameOf(platform, target);
  if (!frame || frame->minX() < kOrderingItemMinX) return rightEdge;
  auto spacer = liveSpacer(platform);
  const double dropFloor = spacer ? spacer->maxX() + 16.0 : kDefaultDropFloor;
  if (std::abs(frame->maxX() - rightEdge) <= 12.0) return frame->minX();
  if (frame->maxX() < rightEdge - 12.0) {
    return dragIntoPlace(platform, target, *frame, rightEdge, dropFloor, movedCount);
  }
  return std::min(rightEdge, frame->minX());
}

}  // namespace

void performHardwareCommandDrag(const Platform& platform, Point from, Point to) {
  SyntheticInput& input = *platform.input;
  const EventSource source = EventSource::hidSystemState;
  postWithCommand(platform, input.createKeyboardEvent(source, kVirtualKeyCommand, true));
  pause(platform, 22);
  postWithCommand(platform, input.createMouseEvent(source, InputEventType::mouseMoved, from));
  pause(platform, 22);
  auto mouseDown = input.createMouseEvent(source, InputEventType::leftMouseDown, from);
  auto mouseUp = input.createMouseEvent(source, InputEventType::leftMouseUp, to);
  if (!mouseDown || !mouseUp) {
    releaseCommand(platform);
    return;
  }
  postWithCommand(platform, mouseDown);
  pause(platform, 90);
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    Point along = step == kSteps ? to
                                 : Point{from.x + (to.x - from.x) * step / kSteps,
                                         from.y + (to.y - from.y) * step / kSteps};
    postWithCommand(platform,
                    input.createMouseEvent(source, InputEventType::leftMouseDragged, along));
    pause(platform, 13);
  }
  pause(platform, 60);
  postWithCommand(platform, mouseUp);
  pause(platform, 15);
  releaseCommand(platform);
}

std::optional<SpacerFrame> queryLiveSpacerFrame(const Platform& platform) {
  auto windows = platform.windowList->copyWindowInfo();
  if (!windows) return std::nullopt;
  for (const WindowInfo& window : *windows) {
    if (window.layer != kStatusItemWindowLayer || window.name != kSpacerWindowTitle) continue;
    WindowBounds bounds = window.bounds.value_or(WindowBounds{});
    return SpacerFrame{static_cast<std::uint32_t>(window.windowNumber.value_or(0)),
                       Rect{bounds.x.value_or(0), bounds.y.value_or(0), bounds.width.value_or(18.0),
                            bounds.height.value_or(24.0)}};
  }
  return std::nullopt;
}

ArrangementOutcome arrangeMenuBar(const Platform& platform, const ArrangementRequest& request) {
  pause(platform, 280);
  const std::optional<Point> pointer = platform.input->currentPointerLocation();
  ArrangementOutcome outcome;
  for (auto target = request.visibleTargets.rbegin(); target != request.visibleTargets.rend();
       ++target) {
    rescueFromHiddenSide(platform, *target, outcome.movedCount);
  }
  for (const MovableTargetSpec& target : request.hiddenTargets) {
    pushToHiddenSide(platform, target, outcome.movedCount);
  }
  const double anchor = anchorEdge(platform, request.anchorWindowIDs);
  if (request.onlySyncSpacerBoundary) {
    auto spacer = liveSpacer(platform);
    outcome.slotRightEdgeX = spacer ? spacer->maxX() : anchor;
  } else {
    double rightEdge = anchor;
    for (const MovableTargetSpec& target : request.visibleTargets) {
      rightEdge = placeVisibleTarget(platform, target, rightEdge, outcome.movedCount);
    }
    outcome.slotRightEdgeX = rightEdge;
  }
  if (pointer) platform.input->warpCursor(*pointer);
  return outcome;
}

}  // namespace wrenfold
