#include "platform/host/qt_runtime.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wrenfold {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

QtMessageHandler previousHandler = nullptr;

void printUnlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support")) ||
      message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
    return;
  }
  previousHandler(type, context, message);
}

}  // namespace

bool hasDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

void useOffscreenWithoutDisplay() {
  if (!hasDisplay() && !isSet("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void dropHeadlessNoise() {
  if (previousHandler == nullptr) previousHandler = qInstallMessageHandler(printUnlessNoise);
}

void giveFreeMemoryBack() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

std::unique_ptr<QApplication> applicationForCommand() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  useOffscreenWithoutDisplay();
  dropHeadlessNoise();
  static int argc = 1;
  static char name[] = "wrenfold";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace wrenfold
