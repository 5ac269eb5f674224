#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace wrenfold {

enum class AlertStyle { warning, informational, critical };

struct AlertRequest {
  AlertStyle style = AlertStyle::warning;
  std::string messageText;
  std::string informativeText;
  std::vector<std::string> buttonTitles;
  std::optional<std::string> suppressionTitle;  // shows the checkbox when present
  bool suppressionChecked = false;
};

inline constexpr int kAlertFirstButtonReturn = 1000;

struct AlertResponse {
  int button = kAlertFirstButtonReturn;  // 1000 for the first button, 1001 for the second…
  bool suppressionChecked = false;
};

// NSScreen.mainScreen in global top-left coordinates (AppKit's bottom-left frames flipped).
struct Screen {
  Rect frame;
  Rect visibleFrame;
  // NSScreen.auxiliaryTopRightArea: the part of the menu bar right of the camera housing; absent
  // on a screen without one.
  std::optional<Rect> auxiliaryTopRightArea;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // NSAlert runModal, on the main thread only; blocks until the user answers, while main-queue
  // work may still run. Any answer but kAlertFirstButtonReturn is taken as a refusal: an alert
  // closed without a button, or one that cannot be shown, answers a value no button has.
  [[nodiscard]] virtual AlertResponse runModalAlert(const AlertRequest& request) = 0;
  // Read on the main thread and by an apply's background task, so it must be safe from any
  // thread; blocks on nothing. Absent when there is no screen.
  [[nodiscard]] virtual std::optional<Screen> mainScreen() = 0;
  // NSApplicationDidChangeScreenParametersNotification: `handler` runs on the main queue after
  // each change of the main screen, for as long as this service lives.
  virtual void observeScreenChanges(std::function<void()> handler) = 0;
  // A global monitor of left mouse-downs (NSEvent addGlobalMonitorForEventsMatchingMask): the
  // user's clicks outside this program's windows, with where they landed; `handler` runs on the
  // main queue for as long as this service lives.
  virtual void observeClicksElsewhere(std::function<void(Point)> handler) = 0;
};

}  // namespace wrenfold
