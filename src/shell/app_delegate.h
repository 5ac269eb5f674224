#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/core/program_launch.h"
#include "shell/studio_window.h"
#include "ui/floating_bar/floating_bar_controller.h"
#include "update/update_settings.h"

namespace wrenfold {

// The application's shell on the Mac: one running copy, the program's own status item and the
// spacer, the quick menu, the floating app bar, the studio window, made when it opens and let go
// when it closes, and the update checker, made with the first studio and kept.
// Whether the arguments ask for the studio window at start-up.
bool opensStudioAtLaunch(const std::vector<std::string>& arguments);

class WrenfoldAppDelegate {
 public:
  struct Hooks {
    // Where the quick menu opens: under the program's own item as the desktop shows it.
    std::function<QPoint()> quickMenuPosition;
    // The program's status items and store exist.
    std::function<void()> launched;
    // A closed studio window is gone, and the memory it held free.
    std::function<void()> studioGone;
  };

  // `updates` configure the studio's update checker; quitting the application is added here.
  WrenfoldAppDelegate(Platform platform, std::vector<std::string> arguments, UpdateSettings updates,
                      Hooks hooks);
  ~WrenfoldAppDelegate();

  // Start-up. False when this copy has handed the user over to the one already running and
  // must exit with status 0. An opening studio (see StudioWindow()), given when the arguments
  // open the studio, is shown first and the launch finishes after its first frame; when the
  // caller has it on the screen already, the launch finishes at once.
  [[nodiscard]] bool applicationDidFinishLaunching(
      std::unique_ptr<StudioWindow> openingStudio = nullptr);

  void statusItemClicked(MouseButton button);
  void showStudioWindow(bool rescan = true);

  // The quick menu as the status item opens it; the caller owns it.
  std::unique_ptr<QMenu> buildQuickMenu();

  const std::shared_ptr<WrenfoldStore>& store() const { return program_.store; }
  StudioWindow* studioWindow() const { return studioWindow_.get(); }
  FloatingBarController& floatingBar() { return floatingBar_; }

 private:
  void finishLaunching();
  StudioWindow& ensureStudioWindow();
  void closedStudioWindow();
  void bringStudioWindowToFront();
  void toggleFloatingBar();

  Platform platform_;
  std::vector<std::string> arguments_;
  UpdateSettings updates_;
  Hooks hooks_;
  LaunchedProgram program_;
  FloatingBarController floatingBar_;
  // Made with the first studio and kept: it checks for updates while no studio is open.
  std::shared_ptr<UpdateChecker> updateChecker_;
  // Only while the studio is open, or opening: a closed studio gives its memory back.
  std::unique_ptr<StudioWindow> studioWindow_;
  // Work queued on the main queue does nothing once the delegate is gone.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace wrenfold
