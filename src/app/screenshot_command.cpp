#include "app/screenshot_command.h"

#include <QApplication>
#include <QPixmap>

#include <filesystem>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/cli_session.h"
#include "app/desktop_menu_bar_view.h"
#include "app/qt_runtime.h"
#include "app/studio_window.h"

namespace wrenfold {
namespace {

// Command-line programs have no QApplication of their own; one is made for the drawing.
std::unique_ptr<QApplication> applicationForDrawing() {
  if (QApplication::instance() != nullptr) return nullptr;
  useOffscreenWithoutDisplay();
  dropHeadlessNoise();
  static int argc = 1;
  static char name[] = "wrenfold";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

std::optional<std::string> savePicture(QWidget& widget, const std::filesystem::path& file) {
  widget.show();
  QApplication::processEvents();
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return std::nullopt;
  return file.string();
}

}  // namespace

int runScreenshotCommand(CliSession& session) {
  const std::filesystem::path directory = session.line().positional.front();
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    session.err() << "wrenfold: cannot make " << directory.string() << ": " << error.message() << '\n';
    return kExitFailure;
  }
  const auto application = applicationForDrawing();
  session.store();
  StudioWindow studio(session.sharedStore(), *session.platform().loginItem,
                      StudioWindow::Hooks{.quit = [] { QApplication::quit(); }});
  DesktopMenuBarView desktop(session.sharedMac(), session.platform());
  const auto studioFile = savePicture(studio, directory / "studio.png");
  const auto desktopFile = savePicture(desktop, directory / "desktop.png");
  if (!studioFile || !desktopFile) {
    session.err() << "wrenfold: cannot write the pictures in " << directory.string() << '\n';
    return kExitFailure;
  }
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{"studio", *studioFile}, {"desktop", *desktopFile}}.dump(2)
                  << '\n';
  } else {
    session.out() << *studioFile << '\n' << *desktopFile << '\n';
  }
  return 0;
}

}  // namespace wrenfold
