#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>

#include "bar_shuffle.h"
#include "desktop/desktop_menu_bar_view.h"
#include "process_memory.h"
#include "shell/studio_window.h"
#include "studio_probe.h"
#include "ui/rendered_menu_bar_section.h"
#include "ui/studio_view.h"

// The application as `wrenfold --open-window` runs it, in real time, driven as a user drives it:
// once the studio shows its items, the user shuffles the menu bar by hand and presses Apply a few
// times, then closes the studio. Prints the processor time the applies took and their drags,
// then, once the closed studio has had time to settle, the resident size and heap in use, as
// one line of JSON, and ends.
namespace wrenfold {
namespace {

constexpr int kApplies = 4;
constexpr int kPollMs = 50;
// After the start-up scans, and after each apply for the work it leaves queued (the closing
// rescan, the saves), before the processor time is read.
constexpr int kSettleMs = 1500;
constexpr int kAfterCloseMs = 3000;

double processorMilliseconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QPushButton* applyButton(StudioWindow& studio) {
  for (auto* button : studio.studioView()->renderedSection()->findChildren<QPushButton*>()) {
    if (button->text().startsWith("Apply")) return button;
  }
  return nullptr;
}

bool isApplying(const QPushButton& apply) { return apply.text() == "Applying..."; }

// Calls `next` once `ready` holds, looking every few milliseconds.
void when(std::function<bool()> ready, std::function<void()> next) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout,
                   [poll, ready = std::move(ready), next = std::move(next)] {
                     if (!ready()) return;
                     poll->deleteLater();
                     poll->stop();
                     next();
                   });
  poll->start(kPollMs);
}

class Drive {
 public:
  void start() {
    when([] { return showsItems(openWindow<StudioWindow>()) && openWindow<DesktopMenuBarView>(); },
         [this] {
           studio_ = openWindow<StudioWindow>();
           apply_ = applyButton(*studio_);
           mac_ = openWindow<DesktopMenuBarView>()->mac();
           QTimer::singleShot(kSettleMs, [this] { applyOnce(); });
         });
  }

 private:
  void applyOnce() {
    shuffleTheBar(*mac_, random_);
    const std::uint64_t mark = eventsLogged(*mac_);
    const double before = processorMilliseconds();
    // The button says "Applying..." from the click on, while the drags run on their own thread.
    apply_->click();
    when([this] { return !isApplying(*apply_); },
         [this, mark, before] {
           QTimer::singleShot(kSettleMs, [this, mark, before] {
             applyMs_ += processorMilliseconds() - before;
             drags_ += dragsLoggedSince(*mac_, mark);
             if (++applies_ < kApplies) return applyOnce();
             closeTheStudio();
           });
         });
  }

  void closeTheStudio() {
    studio_->close();
    QTimer::singleShot(kAfterCloseMs, [this] {
      std::printf(
          "{\"apply_cpu_ms\": %.3f, \"applies\": %d, \"drags\": %d, "
          "\"resident_after_close\": %zu, \"heap_after_close\": %zu}\n",
          applyMs_, applies_, drags_, residentBytes(), heapBytesInUse());
      std::fflush(stdout);
      ::_exit(0);
    });
  }

  StudioWindow* studio_ = nullptr;
  QPushButton* apply_ = nullptr;
  std::shared_ptr<sim::SimulatedMac> mac_;
  std::mt19937 random_{5};
  int applies_ = 0;
  int drags_ = 0;
  double applyMs_ = 0;
};

void driveTheProgram() { (new Drive)->start(); }
Q_COREAPP_STARTUP_FUNCTION(driveTheProgram)

}  // namespace
}  // namespace wrenfold

int main(int argc, char** argv) { return wrenfold::runWithTheStudioOpen(argc, argv); }
