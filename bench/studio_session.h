#pragma once

#include <memory>

#include "default_laptop_mac.h"
#include "shell/app_delegate.h"
#include "shell/studio_window.h"

namespace wrenfold {

// The program as `wrenfold --open-window` runs it, with its studio on the (offscreen) display,
// on the default laptop in virtual time: the application's own delegate, its windows and their
// frames, with Qt's event loop run between the steps the benchmarks take. Needs a QApplication.
class StudioSession {
 public:
  StudioSession();
  ~StudioSession();
  StudioSession(const StudioSession&) = delete;
  StudioSession& operator=(const StudioSession&) = delete;

  // Runs the Mac's queued work and Qt's events, the studio's frames among them, until both rest.
  void settle();

  WrenfoldStore& store() const { return *delegate_->store(); }
  StudioWindow& studio() const { return *delegate_->studioWindow(); }
  DefaultLaptopMac& laptop() { return laptop_; }

 private:
  DefaultLaptopMac laptop_;
  std::unique_ptr<WrenfoldAppDelegate> delegate_;
};

// One turn of Qt's event loop as the running program takes it: events, frames, and deletions.
void runEventLoopOnce();

// The benchmarks' application, offscreen unless told otherwise; made once, kept for the process.
void ensureOffscreenApplication();

}  // namespace wrenfold
