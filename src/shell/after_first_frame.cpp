#include "shell/after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace wrenfold {
namespace {

constexpr int kLongestWaitMs = 250;

// Lives on the window: if the window goes first, `then` is dropped with it. The timers are the
// application's, not the watch's, since `then` may delete the window and the watch with it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
    finishAfter(kLongestWaitMs);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The frame is done once the loop is back from delivering the paint event.
    if (event->type() == QEvent::Paint) finishAfter(0);
    return false;
  }

 private:
  void finishAfter(int milliseconds) {
    QTimer::singleShot(milliseconds, qApp, [watch = QPointer<FirstFrameWatch>(this)] {
      if (watch) watch->finish();
    });
  }

  void finish() {
    if (!then_) return;
    auto then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

  std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
  new FirstFrameWatch(window, std::move(then));
}

}  // namespace wrenfold
