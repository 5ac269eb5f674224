#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "host/instance_channel_child.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so whenever a message box asks for something it lacks; those
// warnings are expected here, every other message is not.
void dropOffscreenLimitations(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  defaultHandler(type, context, message);
}

// A private directory for this run's runtime files (the instance sockets) and temporary files
// (downloads), so that runs in parallel never see each other's.
class RunDirectory {
 public:
  RunDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wrenfold-host-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
    std::filesystem::create_directory(path_ / "runtime");
    std::filesystem::permissions(path_ / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directory(path_ / "tmp");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((path_ / "runtime").string()));
    qputenv("TMPDIR", QByteArray::fromStdString((path_ / "tmp").string()));
  }
  ~RunDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

// The build lists the tests by running this binary, where there is no display: the offscreen
// platform stands in unless the caller chose another.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  using wrenfold::host::testing::kChildArgument;
  const bool child = argc == 3 && std::strcmp(argv[1], kChildArgument) == 0;
  // A child instance meets its parent in the parent's directories.
  std::optional<RunDirectory> runDirectory;
  if (!child) runDirectory.emplace();
  QApplication application(argc, argv);
  defaultHandler = qInstallMessageHandler(dropOffscreenLimitations);
  if (child) return wrenfold::host::testing::runInstanceChannelChild(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
