#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sim/simulated_mac.h"
#include "platform/status_bar.h"

namespace wrenfold::sim {

// This program's status items in the simulated menu bar. They belong to World::programPid and
// keep their preferred positions in the program's own domain.
class SimStatusBar final : public StatusBar {
 public:
  explicit SimStatusBar(std::shared_ptr<SimulatedMac> mac);

  // The item is named "Item-0", "Item-1"… (the first name none of the program's items has) and
  // placed where that name's preferred position puts it.
  std::shared_ptr<StatusItem> createStatusItem(double length) override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

// One of the program's status items, naming its window. Once the window is gone every call does
// nothing and every read answers as for an empty item. Releasing the object removes the item
// from the menu bar, as releasing an NSStatusItem does.
class ProgramStatusItem final : public StatusItem {
 public:
  ProgramStatusItem(std::shared_ptr<SimulatedMac> mac, std::uint32_t windowNumber);
  ~ProgramStatusItem() override;
  ProgramStatusItem(const ProgramStatusItem&) = delete;
  ProgramStatusItem& operator=(const ProgramStatusItem&) = delete;

  std::uint32_t windowNumber() const { return windowNumber_; }

  double length() override;
  void setLength(double length) override;
  bool isVisible() override;
  void setVisible(bool visible) override;
  std::string autosaveName() override;
  // The window takes the name as its title; a preferred position stored under the new name
  // moves the item there.
  void setAutosaveName(const std::string& name) override;

  // The title and tool tip are also what the item's Accessibility element reports.
  void setButtonTitle(const std::string& title) override;
  void setButtonImage(std::optional<Image> image) override;
  void setButtonToolTip(const std::string& toolTip) override;
  void setButtonAlpha(double alpha) override;
  void setButtonEnabled(bool enabled) override;
  void setButtonAction(std::function<void(MouseButton)> action) override;

 private:
  // Runs `change` on the live item, then lays the menu bar out again when asked to.
  void change(const std::function<void(SimStatusItem&)>& change, bool relayOut = false);
  // What `read` finds on the live item, else `fallback`.
  template <typename Value, typename Read>
  Value read(Read&& read, Value fallback);

  std::shared_ptr<SimulatedMac> mac_;
  std::uint32_t windowNumber_;
};

}  // namespace wrenfold::sim
