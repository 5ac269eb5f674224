#include "app/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace wrenfold {
namespace {

constexpr int kLongestWaitMs = 250;

// Lives on the window: if the window goes first, `then` is dropped with it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
    QTimer::singleShot(kLongestWaitMs, this, [this] { finish(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The frame is done once the loop is back from delivering the paint event.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { finish(); });
    return false;
  }

 private:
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
