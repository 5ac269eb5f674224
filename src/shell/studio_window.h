#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/login_item.h"
#include "store/wrenfold_store.h"
#include "update/update_checker.h"

namespace wrenfold {

class UpdateFooterArea;
class StudioView;

inline constexpr char kStudioWindowTitle[] = "Wrenfold · Menu Bar Organizer & Preset Manager";

// The studio's window. Closing it hides it, and `closed` tells the shell, which leaves the Dock
// and lets the window go. The update checker is the shell's; its news shows in the footer.
class StudioWindow : public QWidget {
 public:
  struct Hooks {
    std::function<void()> closed;
    // The floating app bar's toggle; its button is disabled without one.
    std::function<void()> toggleFloatingBar;
    std::function<void()> quit;
  };

  // An opening window, empty in the studio's colours: it can be on the screen before the
  // simulated Mac is read, so the studio appears at once when the program starts with it. `fill`
  // then puts the studio in it.
  StudioWindow();
  StudioWindow(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<UpdateChecker> updates,
               Hooks hooks);

  void fill(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<UpdateChecker> updates,
            Hooks hooks);
  bool isFilled() const { return view_ != nullptr; }

  // Null while the window is only opening.
  StudioView* studioView() const { return view_; }
  UpdateFooterArea* updateArea() const { return updateArea_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closed_;
  StudioView* view_ = nullptr;
  UpdateFooterArea* updateArea_ = nullptr;
};

}  // namespace wrenfold
