#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "shell/core/program_launch.h"
#include "ui/menu_bar_strip_view.h"

namespace wrenfold {
namespace {

constexpr int kItemCount = 40;

// The strip draws with widgets, which need an application; one serves every benchmark and
// lives as long as the process.
void ensureApplication() {
  if (qApp) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "wrenfold_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// Forty applications with one icon each, on a screen wide enough to show them all.
std::string fortyItemScenario() {
  std::string installed;
  std::string running;
  std::string items;
  for (int i = 0; i < kItemCount; ++i) {
    const std::string bundle = "com.example.tool" + std::to_string(i);
    const std::string separator = i == 0 ? "" : ",";
    installed += separator + R"({"bundlePath": "/Applications/Tool)" + std::to_string(i) +
                 R"(.app", "bundleId": ")" + bundle + R"(", "name": "Tool )" + std::to_string(i) +
                 R"(", "statusItems": [{"windowTitle": "Item-0", "length": )" +
                 std::to_string(22 + (i % 5) * 6) + "}]}";
    running +=
        separator + R"({"pid": )" + std::to_string(1000 + i) + R"(, "app": ")" + bundle + R"("})";
    items += separator + R"({"owner": )" + std::to_string(1000 + i) + R"(, "item": "Item-0"})";
  }
  return R"({"screen": {"width": 3000, "notch": null, "appMenusEndX": 200},
             "programPid": 900, "installedApps": [)" +
         installed + R"(], "applications": [)" + running + R"(], "statusItems": [)" + items + "]}";
}

// The program launched on that Mac, with its strip 1600 points wide.
class FortyItemStrip {
 public:
  FortyItemStrip()
      : root_(std::filesystem::temp_directory_path() /
              ("wrenfold-strip-bench-" + std::to_string(::getpid()))) {
    ensureApplication();
    std::filesystem::create_directories(root_);
    sim::ScenarioLoad load = sim::loadScenario(fortyItemScenario(), "forty items");
    if (!load.scenario) throw std::runtime_error(load.error);
    mac_ = std::make_shared<sim::SimulatedMac>(root_, load.scenario->world,
                                               sim::virtualTimeServices(time_));
    platform_ = sim::makeSimulatedPlatform(mac_);
    program_ = launchProgram(platform_, [](MouseButton) {});
    time_->runUntilIdle();
    strip_ = std::make_unique<MenuBarStripView>(program_.store, std::make_shared<StudioState>());
    strip_->resize(1600, strip_->sizeHint().height());
    strip_->show();
    strip_->finishAnimations();
    frame_ = QImage(strip_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame_.setDevicePixelRatio(2);
  }
  ~FortyItemStrip() {
    strip_.reset();
    program_ = {};
    time_->runUntilIdle();
    platform_ = {};
    mac_.reset();
    std::filesystem::remove_all(root_);
  }
  FortyItemStrip(const FortyItemStrip&) = delete;
  FortyItemStrip& operator=(const FortyItemStrip&) = delete;

  MenuBarStripView& strip() { return *strip_; }
  std::size_t itemCount() const { return program_.store->onBarLeftToRightItems().size(); }

  void paintFrame() {
    frame_.fill(Qt::transparent);
    strip_->render(&frame_);
  }

  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, strip_->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(strip_.get(), &event);
  }

 private:
  std::filesystem::path root_;
  std::shared_ptr<sim::VirtualTime> time_ = std::make_shared<sim::VirtualTime>();
  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
  LaunchedProgram program_;
  std::unique_ptr<MenuBarStripView> strip_;
  QImage frame_;
};

// One frame of the strip at rest, at 2x: the container, the hint and every cell.
void BM_StripPaint(benchmark::State& state) {
  FortyItemStrip bench;
  for (auto _ : state) bench.paintFrame();
  state.counters["items"] = double(bench.itemCount());
}
BENCHMARK(BM_StripPaint)->Unit(benchmark::kMicrosecond);

// One step of a drag that passes a neighbour's midpoint, so every step swaps two items in the
// store and lays the strip out again, followed by the frame it shows.
void BM_StripDragStep(benchmark::State& state) {
  FortyItemStrip bench;
  const auto& ranges = bench.strip().slotRanges();
  const double y = 22;
  const double start = kStripHorizontalPadding + ranges[ranges.size() / 2].midX();
  bench.send(QEvent::MouseButtonPress, {start, y}, Qt::LeftButton, Qt::LeftButton);
  bool right = true;
  for (auto _ : state) {
    // Past the far edge of the neighbour on that side, measured where the item sits now.
    const std::string dragged = *bench.strip().pressedItemId();
    double x = start;
    for (const StripSlotRange& slot : bench.strip().slotRanges()) {
      if (slot.item->id != dragged) continue;
      x = kStripHorizontalPadding + (right ? slot.maxX + 30 : slot.minX - 30);
    }
    bench.send(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
    bench.paintFrame();
    right = !right;
  }
  bench.send(QEvent::MouseButtonRelease, {start, y}, Qt::LeftButton, Qt::NoButton);
  state.counters["items"] = double(bench.itemCount());
}
BENCHMARK(BM_StripDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wrenfold
