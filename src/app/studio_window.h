#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "platform/login_item.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

class WrenfoldHorizontalStudioView;

inline constexpr char kStudioWindowTitle[] = "Wrenfold · Menu Bar Organizer & Preset Manager";

// The studio's window. Closing it only hides it: it is made once and kept for the life of the
// program, and `closed` tells the shell to leave the Dock.
class StudioWindow : public QWidget {
 public:
  struct Hooks {
    std::function<void()> closed;
    // The floating app bar's toggle; its button is disabled without one.
    std::function<void()> toggleFloatingBar;
    std::function<void()> quit;
  };

  StudioWindow(std::shared_ptr<WrenfoldStore> store, LoginItem& loginItem, Hooks hooks);

  WrenfoldHorizontalStudioView* studioView() const { return view_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closed_;
  WrenfoldHorizontalStudioView* view_;
};

}  // namespace wrenfold
