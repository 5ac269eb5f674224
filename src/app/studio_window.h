#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "store/wrenfold_store.h"

namespace wrenfold {

inline constexpr char kStudioWindowTitle[] = "Wrenfold · Menu Bar Organizer & Preset Manager";

// The studio's window. Closing it only hides it: it is made once and kept for the life of the
// program, and `closed` tells the shell to leave the Dock.
class StudioWindow : public QWidget {
 public:
  StudioWindow(std::shared_ptr<WrenfoldStore> store, std::function<void()> closed);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closed_;
};

}  // namespace wrenfold
