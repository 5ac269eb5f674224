#include "cli/world_report.h"

#include <algorithm>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "cli/text_columns.h"
#include "model/own_status_items.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold {
namespace {

using nlohmann::json;

// Items that overflow left of the spacer are the ones the spacer hides; anything else off the
// screen simply found no room.
std::vector<bool> hiddenBySpacer(const sim::World& world) {
  std::vector<bool> hidden(world.statusItems.size(), false);
  bool leftOfSpacer = false;
  for (std::size_t index = 0; index < world.statusItems.size(); ++index) {
    const sim::SimStatusItem& item = world.statusItems[index];
    hidden[index] = leftOfSpacer && item.visible && !item.onScreen;
    leftOfSpacer = leftOfSpacer || item.spec.windowTitle == kSpacerAutosaveName;
  }
  return hidden;
}

const sim::SimApplication* applicationOf(const sim::World& world, std::int32_t pid) {
  const auto found = std::ranges::find(world.applications, pid, &sim::SimApplication::pid);
  return found == world.applications.end() ? nullptr : &*found;
}

json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(); }

json statusItemToJson(const sim::World& world, const sim::SimStatusItem& item, bool hidden) {
  const sim::SimApplication* owner = applicationOf(world, item.ownerPid);
  return json{{"windowNumber", item.windowNumber},
              {"ownerPid", item.ownerPid},
              {"ownerName", optionalText(sim::processName(world, item.ownerPid))},
              {"bundleId", optionalText(owner ? owner->app.bundleId : std::nullopt)},
              {"title", optionalText(item.spec.windowTitle)},
              {"autosaveName", item.spec.autosaveName},
              {"x", item.x},
              {"y", item.y},
              {"width", sim::statusItemWidth(item)},
              {"height", world.screen.menuBarHeight},
              {"onScreen", item.onScreen},
              {"visible", item.visible},
              {"fixedRight", item.fixedRight},
              {"createdByProgram", item.createdByProgram},
              {"hiddenBySpacer", hidden}};
}

json appToJson(const sim::World& world, const sim::SimApplication& process) {
  return json{{"pid", process.pid},
              {"name", process.app.name},
              {"bundleId", optionalText(process.app.bundleId)},
              {"bundlePath", process.app.bundlePath},
              {"executablePath", process.app.executablePath},
              {"isActive", process.isActive},
              {"isThisProgram", process.pid == world.programPid}};
}

json screenToJson(const sim::ScreenState& screen) {
  const json notch =
      screen.notch ? json{{"fromX", screen.notch->fromX}, {"toX", screen.notch->toX}} : json();
  return json{{"width", screen.width},
              {"height", screen.height},
              {"menuBarHeight", screen.menuBarHeight},
              {"notch", notch}};
}

std::string whereItStands(const sim::SimStatusItem& item, bool hidden) {
  if (!item.visible) return "invisible";
  if (item.onScreen) return "on screen";
  return hidden ? "overflowed, hidden by the spacer" : "overflowed";
}

std::string utcTime(double secondsSince1970) {
  const std::time_t time = static_cast<std::time_t>(secondsSince1970);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

void printScreen(std::ostream& out, const sim::ScreenState& screen) {
  out << "Screen " << sim::formatPoints(screen.width) << " × " << sim::formatPoints(screen.height)
      << " points, menu bar " << sim::formatPoints(screen.menuBarHeight);
  if (screen.notch) {
    out << ", notch " << sim::formatPoints(screen.notch->fromX) << "–"
        << sim::formatPoints(screen.notch->toX);
  }
  out << '\n';
}

void printRow(std::ostream& out, const std::string& window, const std::string& owner,
              const std::string& title, const std::string& x, const std::string& width,
              const std::string& where) {
  out << "  " << paddedColumn(window, 8) << paddedColumn(owner, 22) << paddedColumn(title, 38)
      << paddedColumn(x, 7) << paddedColumn(width, 7) << where << '\n';
}

void printStatusItems(std::ostream& out, const sim::World& world) {
  const std::vector<bool> hidden = hiddenBySpacer(world);
  out << "Menu bar, right to left (" << world.statusItems.size() << " status items):\n";
  printRow(out, "window", "owner", "title", "x", "width", "where");
  for (std::size_t index = 0; index < world.statusItems.size(); ++index) {
    const sim::SimStatusItem& item = world.statusItems[index];
    printRow(
        out, std::to_string(item.windowNumber),
        sim::processName(world, item.ownerPid).value_or("pid " + std::to_string(item.ownerPid)),
        item.spec.windowTitle.value_or("(no name)"), sim::formatPoints(item.x),
        sim::formatPoints(sim::statusItemWidth(item)), whereItStands(item, hidden[index]));
  }
}

void printEvents(std::ostream& out, const std::vector<sim::SimEvent>& events, std::size_t count) {
  const std::size_t first = events.size() - std::min(count, events.size());
  out << "Latest events (" << events.size() - first << " of " << events.size() << "):\n";
  for (std::size_t index = first; index < events.size(); ++index) {
    out << "  " << utcTime(events[index].time) << "  " << events[index].kind;
    for (const std::string& word : events[index].detail) out << "  " << word;
    out << '\n';
  }
}

}  // namespace

json worldToJson(const sim::World& world) {
  const std::vector<bool> hidden = hiddenBySpacer(world);
  json items = json::array();
  for (std::size_t index = 0; index < world.statusItems.size(); ++index) {
    items.push_back(statusItemToJson(world, world.statusItems[index], hidden[index]));
  }
  json apps = json::array();
  for (const sim::SimApplication& process : world.applications) {
    apps.push_back(appToJson(world, process));
  }
  json events = json::array();
  for (const sim::SimEvent& event : world.events) {
    events.push_back(json{{"time", event.time}, {"kind", event.kind}, {"detail", event.detail}});
  }
  return json{{"screen", screenToJson(world.screen)},
              {"statusItems", std::move(items)},
              {"apps", std::move(apps)},
              {"events", std::move(events)}};
}

void printWorld(std::ostream& out, const sim::World& world, std::size_t eventCount) {
  printScreen(out, world.screen);
  printStatusItems(out, world);
  printEvents(out, world.events, eventCount);
}

}  // namespace wrenfold
