#include "platform/sim/window_server/sim_status_bar.h"

#include <algorithm>
#include <utility>

#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold::sim {
namespace {

bool isProgramItem(const World& world, const SimStatusItem& item) {
  return item.createdByProgram && item.ownerPid == world.programPid;
}

std::string firstFreeAutosaveName(const World& world) {
  for (int number = 0;; ++number) {
    const std::string name = "Item-" + std::to_string(number);
    const bool taken = std::any_of(
        world.statusItems.begin(), world.statusItems.end(), [&](const SimStatusItem& item) {
          return isProgramItem(world, item) && item.spec.autosaveName == name;
        });
    if (!taken) {
      return name;
    }
  }
}

}  // namespace

SimStatusBar::SimStatusBar(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::shared_ptr<StatusItem> SimStatusBar::createStatusItem(double length) {
  const std::uint32_t windowNumber = mac_->withWorld([&](World& world) {
    StatusItemTemplate spec;
    spec.autosaveName = firstFreeAutosaveName(world);
    spec.windowTitle = spec.autosaveName;
    spec.length = length;
    const std::uint32_t number =
        addStatusItem(world, world.programPid, kOwnPreferencesDomain, std::move(spec));
    findStatusItem(world, number)->createdByProgram = true;
    return number;
  });
  return std::make_shared<ProgramStatusItem>(mac_, windowNumber);
}

ProgramStatusItem::ProgramStatusItem(std::shared_ptr<SimulatedMac> mac, std::uint32_t windowNumber)
    : mac_(std::move(mac)), windowNumber_(windowNumber) {}

ProgramStatusItem::~ProgramStatusItem() {
  mac_->statusItemActions().remove(windowNumber_);
  mac_->withWorld([&](World& world) { removeStatusItem(world, windowNumber_); });
}

template <typename Value, typename Read>
Value ProgramStatusItem::read(Read&& read, Value fallback) {
  return mac_->withWorld([&](const World& world) {
    const SimStatusItem* item = findStatusItem(world, windowNumber_);
    return item ? Value(read(*item)) : fallback;
  });
}

double ProgramStatusItem::length() {
  return read([](const SimStatusItem& item) { return item.spec.length; }, 0.0);
}

void ProgramStatusItem::setLength(double length) {
  change([&](SimStatusItem& item) { item.spec.length = length; }, true);
}

bool ProgramStatusItem::isVisible() {
  return read([](const SimStatusItem& item) { return item.visible; }, false);
}

void ProgramStatusItem::setVisible(bool visible) {
  change([&](SimStatusItem& item) { item.visible = visible; }, true);
}

std::string ProgramStatusItem::autosaveName() {
  return read([](const SimStatusItem& item) { return item.spec.autosaveName; }, std::string());
}

void ProgramStatusItem::setAutosaveName(const std::string& name) {
  mac_->withWorld([&](World& world) {
    SimStatusItem* item = findStatusItem(world, windowNumber_);
    if (!item) {
      return;
    }
    item->spec.autosaveName = name;
    item->spec.windowTitle = name;
    moveToPreferredPosition(world, windowNumber_, kOwnPreferencesDomain);
  });
}

void ProgramStatusItem::setButtonTitle(const std::string& title) {
  change(
      [&](SimStatusItem& item) {
        item.buttonTitle = title;
        item.spec.axTitle = title;
      },
      /*relayOut=*/true);
}

void ProgramStatusItem::setButtonImage(std::optional<Image> image) {
  // A variable-length item takes the width of what its button shows.
  change([&](SimStatusItem& item) { item.buttonImage = std::move(image); }, /*relayOut=*/true);
}

void ProgramStatusItem::setButtonToolTip(const std::string& toolTip) {
  change([&](SimStatusItem& item) {
    item.buttonToolTip = toolTip;
    item.spec.axDescription = toolTip;
  });
}

void ProgramStatusItem::setButtonAlpha(double alpha) {
  change([&](SimStatusItem& item) { item.buttonAlpha = alpha; });
}

void ProgramStatusItem::setButtonEnabled(bool enabled) {
  change([&](SimStatusItem& item) { item.buttonEnabled = enabled; });
}

void ProgramStatusItem::setButtonAction(std::function<void(MouseButton)> action) {
  const bool live = mac_->withWorld(
      [&](const World& world) { return findStatusItem(world, windowNumber_) != nullptr; });
  if (live) {
    mac_->statusItemActions().set(windowNumber_, std::move(action));
  }
}

void ProgramStatusItem::change(const std::function<void(SimStatusItem&)>& change, bool relayOut) {
  mac_->withWorld([&](World& world) {
    SimStatusItem* item = findStatusItem(world, windowNumber_);
    if (!item) {
      return;
    }
    change(*item);
    if (relayOut) {
      layOutMenuBar(world);
    }
  });
}

}  // namespace wrenfold::sim
