#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtGlobal>

#include "support/temp_dir.h"

// The network of this machine needs a running Qt application. Downloads land in the temporary
// directory, so each run gets its own.
int main(int argc, char** argv) {
  const wrenfold::testing::TempDir runDirectory;
  qputenv("TMPDIR", QByteArray::fromStdString(runDirectory.path().string()));
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
