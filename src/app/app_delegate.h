#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_launch.h"
#include "app/studio_window.h"
#include "platform/platform.h"

namespace wrenfold {

// The application's shell on the Mac: one running copy, the program's own status item and the
// spacer, the quick menu, and the studio window, made on first need and then kept.
class WrenfoldAppDelegate {
 public:
  struct Hooks {
    // Where the quick menu opens: under the program's own item as the desktop shows it.
    std::function<QPoint()> quickMenuPosition;
    // The floating app bar's toggle; the menu entry is disabled without one.
    std::function<void()> toggleFloatingBar;
  };

  WrenfoldAppDelegate(Platform platform, std::vector<std::string> arguments, Hooks hooks);
  ~WrenfoldAppDelegate();

  // Start-up. False when this copy has handed the user over to the one already running and
  // must exit with status 0.
  [[nodiscard]] bool applicationDidFinishLaunching();

  void statusItemClicked(MouseButton button);
  void showStudioWindow(bool rescan = true);

  // The quick menu as the status item opens it; the caller owns it.
  std::unique_ptr<QMenu> buildQuickMenu();

  const std::shared_ptr<WrenfoldStore>& store() const { return program_.store; }
  StudioWindow* studioWindow() const { return studioWindow_.get(); }

 private:
  StudioWindow& ensureStudioWindow();
  void bringStudioWindowToFront();

  Platform platform_;
  std::vector<std::string> arguments_;
  Hooks hooks_;
  LaunchedProgram program_;
  std::unique_ptr<StudioWindow> studioWindow_;
};

}  // namespace wrenfold
