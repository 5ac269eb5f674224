#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "platform/host/qt_runtime.h"
#include "support/temp_dir.h"

// The build lists the tests by running this binary, where there is no display: the offscreen
// platform stands in unless the caller chose another.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  wrenfold::testing::TempDir runtime;
  ::chmod(runtime.path().c_str(), 0700);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path().string()));
  wrenfold::dropHeadlessNoise();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
