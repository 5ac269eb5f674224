#include "app/screenshot_command.h"

#include <QApplication>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_session.h"
#include "desktop/desktop_menu_bar_view.h"
#include "platform/host/qt_runtime.h"
#include "shell/studio_window.h"
#include "ui/floating_bar/floating_bar_controller.h"
#include "ui/floating_bar/floating_panel.h"
#include "update/update_settings.h"

namespace wrenfold {
namespace {

std::optional<std::string> savePicture(QWidget& widget, const std::filesystem::path& file) {
  widget.show();
  QApplication::processEvents();
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return std::nullopt;
  return file.string();
}

// The studio's checker as the application makes it, except that only the simulation switch
// brings news: pictures never wait on the network.
std::shared_ptr<UpdateChecker> updateCheckerForPictures(CliSession& session) {
  const std::vector<std::string> flags(session.line().flags.begin(), session.line().flags.end());
  UpdateSettings settings = updateSettingsFromLaunch(flags, processEnvironment());
  if (settings.simulateOutOfDate) return UpdateChecker::create(session.platform(), settings);
  return UpdateChecker::createWithoutAutomaticChecks(session.platform(), settings);
}

}  // namespace

int runScreenshotCommand(CliSession& session) {
  const std::filesystem::path directory = session.line().positional.front();
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    session.err() << "wrenfold: cannot make " << directory.string() << ": " << error.message()
                  << '\n';
    return kExitFailure;
  }
  const auto application = applicationForCommand();
  const std::shared_ptr<WrenfoldStore> store = session.sharedStore(ScanPictures::taken);
  FloatingBarController floatingBar;
  StudioWindow studio(store, updateCheckerForPictures(session),
                      StudioWindow::Hooks{.toggleFloatingBar = [&] { floatingBar.toggle(store); },
                                          .quit = [] { QApplication::quit(); }});
  DesktopMenuBarView desktop(session.sharedMac(), session.platform());
  floatingBar.showOrUpdate(store);
  const auto studioFile = savePicture(studio, directory / "studio.png");
  const auto desktopFile = savePicture(desktop, directory / "desktop.png");
  const auto floatingBarFile = savePicture(*floatingBar.panel(), directory / "floating-bar.png");
  if (!studioFile || !desktopFile || !floatingBarFile) {
    session.err() << "wrenfold: cannot write the pictures in " << directory.string() << '\n';
    return kExitFailure;
  }
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{"studio", *studioFile},
                                    {"desktop", *desktopFile},
                                    {"floatingBar", *floatingBarFile}}
                         .dump(2)
                  << '\n';
  } else {
    session.out() << *studioFile << '\n' << *desktopFile << '\n' << *floatingBarFile << '\n';
  }
  return 0;
}

}  // namespace wrenfold
