#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/image.h"

namespace wrenfold {

enum class MouseButton { left, right };

// One NSStatusItem of this program together with its button. It stays in the menu bar as long
// as this object lives; releasing it removes the item. Called on the main thread only; nothing
// blocks and nothing fails. A change of length, visibility or button content lays the menu bar
// out again, which the window list may show only a moment later.
class StatusItem {
 public:
  virtual ~StatusItem() = default;
  // The length set (-1, NSVariableStatusItemLength, for one as wide as its button), not the
  // width shown.
  [[nodiscard]] virtual double length() = 0;
  virtual void setLength(double length) = 0;
  [[nodiscard]] virtual bool isVisible() = 0;
  virtual void setVisible(bool visible) = 0;
  [[nodiscard]] virtual std::string autosaveName() = 0;
  // The item's window takes the name as its title (kCGWindowName), by which the logic finds its
  // own items in the window list, and the item moves to where the preferred position stored
  // under the name puts it, even when the name is the one it had.
  virtual void setAutosaveName(const std::string& name) = 0;

  virtual void setButtonTitle(const std::string& title) = 0;
  virtual void setButtonImage(std::optional<Image> image) = 0;
  virtual void setButtonToolTip(const std::string& toolTip) = 0;
  virtual void setButtonAlpha(double alpha) = 0;
  virtual void setButtonEnabled(bool enabled) = 0;
  // The button's action, sent on left and right mouse-up; it runs on the main queue, never
  // inside a call of the logic. A hidden or disabled button sends nothing.
  virtual void setButtonAction(std::function<void(MouseButton)> action) = 0;
};

// NSStatusBar.systemStatusBar. Called on the main thread only; blocks on nothing.
class StatusBar {
 public:
  virtual ~StatusBar() = default;
  // statusItemWithLength:; never null. The item gets the system's own autosave name, "Item-<n>"
  // with the first n none of this program's items has, and stands where the preferred position
  // stored under that name puts it, else leftmost of the items on screen. Setting another name
  // places it again (StatusItem::setAutosaveName).
  [[nodiscard]] virtual std::shared_ptr<StatusItem> createStatusItem(double length) = 0;
};

}  // namespace wrenfold
