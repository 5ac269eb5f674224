#include "first_paint_report.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace wrenfold {
namespace {

class FirstPaintFilter : public QObject {
 public:
  FirstPaintFilter(const char* line, std::function<bool(QWidget*)> isWatched, bool thenExit)
      : line_(line), isWatched_(std::move(isWatched)), thenExit_(thenExit) {}

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Paint || !target->isWidgetType()) return false;
    if (!isWatched_(static_cast<QWidget*>(target)->window())) return false;
    // The paint event is delivered after this returns; the frame is done once the loop is back.
    QTimer::singleShot(0, [line = line_, thenExit = thenExit_] {
      std::puts(line);
      std::fflush(stdout);
      if (thenExit) ::_exit(0);
    });
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
  }

 private:
  const char* line_;
  std::function<bool(QWidget*)> isWatched_;
  bool thenExit_;
};

}  // namespace

void reportFirstPaint(const char* line, std::function<bool(QWidget*)> isWatched, bool thenExit) {
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintFilter(line, std::move(isWatched), thenExit));
}

}  // namespace wrenfold
