#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "studio_session.h"
#include "ui/menu_bar_strip_view.h"
#include "ui/rendered_menu_bar_section.h"
#include "ui/studio_view.h"

// One step of a drag in the studio's rendered strip, with the whole studio alive on the default
// laptop: the mouse moves past a neighbour's midpoint, so the store swaps two items, every row of
// the studio that shows them follows, and the event loop runs until the window's next frame is
// painted.
namespace wrenfold {
namespace {

void send(MenuBarStripView& strip, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, strip.mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&strip, &event);
}

// Past the far edge of the neighbour on that side, measured where the dragged item sits now.
double pastTheNeighbour(const MenuBarStripView& strip, bool right, double otherwise) {
  const std::string dragged = *strip.pressedItemId();
  for (const StripSlotRange& slot : strip.slotRanges()) {
    if (slot.item->id != dragged) continue;
    return kStripHorizontalPadding + (right ? slot.maxX + 30 : slot.minX - 30);
  }
  return otherwise;
}

void studioDragStep(benchmark::State& state) {
  ensureOffscreenApplication();
  StudioSession session;
  MenuBarStripView& strip = *session.studio().studioView()->renderedSection()->strip();
  const auto& ranges = strip.slotRanges();
  const double y = strip.height() / 2.0;
  const double start = kStripHorizontalPadding + ranges[ranges.size() / 2].midX();
  send(strip, QEvent::MouseButtonPress, {start, y}, Qt::LeftButton, Qt::LeftButton);
  runEventLoopOnce();
  bool right = true;
  for (auto _ : state) {
    send(strip, QEvent::MouseMove, {pastTheNeighbour(strip, right, start), y}, Qt::NoButton,
         Qt::LeftButton);
    runEventLoopOnce();
    right = !right;
  }
  send(strip, QEvent::MouseButtonRelease, {start, y}, Qt::LeftButton, Qt::NoButton);
  session.settle();
  state.counters["items"] = double(ranges.size());
}
BENCHMARK(studioDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wrenfold
