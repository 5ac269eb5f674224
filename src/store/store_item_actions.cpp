#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "capture/menu_bar_scan.h"
#include "model/item_labels.h"
#include "model/url_text.h"
#include "model/whole_number.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

namespace {

constexpr std::string_view kAccessibilityPaneURL =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";

// A frame whose top lies this far down or more is not in the menu bar, so a click there would
// land on something else.
constexpr double kMenuBarBottomY = 40.0;
// The click never goes above this line, however high the frame's centre is reported.
constexpr double kLowestClickY = 12.0;

}  // namespace

void WrenfoldStore::quitMenuBarApp(const MenuBarItemRecord& item) {
  if (item->isSystemControlCenter || item->pid <= 0) return;
  if (!platform_.workspace->runningApplication(item->pid)) return;
  ChangeScope scope(*this);
  platform_.workspace->terminate(item->pid);
  announce("Quit " + displayLabel(item) + " to remove it from the menu bar");
  rescanSoon(0.8);
}

void WrenfoldStore::triggerMenuBarItem(const MenuBarItemRecord& item) {
  ChangeScope scope(*this);
  if (item->axElement && platform_.accessibility->performAction(*item->axElement, "AXPress")) {
    announce("Opened " + displayLabel(item) + " menu");
    return;
  }

  std::optional<Rect> frame =
      queryLiveFrame(platform_, item->windowID, item->axElement, item->width, item->height);
  if (frame && frame->minX() > 0 && frame->minY() >= 0 && frame->minY() <= kMenuBarBottomY) {
    Point at{frame->midX(), std::max(frame->midY(), kLowestClickY)};
    auto down =
        platform_.input->createMouseEvent(EventSource::none, InputEventType::leftMouseDown, at);
    auto up = platform_.input->createMouseEvent(EventSource::none, InputEventType::leftMouseUp, at);
    if (down && up) {
      platform_.input->post(*down);
      platform_.input->post(*up);
      announce("Clicked " + displayLabel(item) +
               " on menu bar (x=" + std::to_string(clampedWholeNumber(frame->minX())) + ")");
      return;
    }
  }

  if (platform_.workspace->runningApplication(item->pid)) {
    platform_.workspace->activate(item->pid, 0);
    announce("Activated " + item->appName);
  }
}

void WrenfoldStore::promptAccessibility() {
  ChangeScope scope(*this);
  assign(axTrusted_, platform_.accessibility->isProcessTrustedWithPrompt(true),
         StoreField::axTrusted);
  platform_.workspace->openURL(std::string(kAccessibilityPaneURL));
}

void WrenfoldStore::openSystemSettingsPane(const std::string& url) {
  if (!isWellFormedURL(url)) return;
  ChangeScope scope(*this);
  platform_.workspace->openURL(url);
  announce(std::string("Opened System Settings"));
}

}  // namespace wrenfold
