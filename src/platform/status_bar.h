#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/image.h"

namespace wrenfold {

enum class MouseButton { left, right };

// One NSStatusItem of this program together with its button.
class StatusItem {
 public:
  virtual ~StatusItem() = default;
  virtual double length() = 0;
  virtual void setLength(double length) = 0;
  virtual bool isVisible() = 0;
  virtual void setVisible(bool visible) = 0;
  virtual std::string autosaveName() = 0;
  virtual void setAutosaveName(const std::string& name) = 0;

  virtual void setButtonTitle(const std::string& title) = 0;
  virtual void setButtonImage(std::optional<Image> image) = 0;
  virtual void setButtonToolTip(const std::string& toolTip) = 0;
  virtual void setButtonAlpha(double alpha) = 0;
  virtual void setButtonEnabled(bool enabled) = 0;
  // The button's action, sent on left and right mouse-up.
  virtual void setButtonAction(std::function<void(MouseButton)> action) = 0;
};

class StatusBar {
 public:
  virtual ~StatusBar() = default;
  // statusItemWithLength:. The system reads the item's preferred position when its autosave
  // name is set, as it does on macOS.
  virtual std::shared_ptr<StatusItem> createStatusItem(double length) = 0;
};

}  // namespace wrenfold
