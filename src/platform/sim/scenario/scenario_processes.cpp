#include "platform/sim/scenario/scenario_processes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/sim/scenario/scenario_apps.h"
#include "platform/sim/scenario/scenario_values.h"
#include "platform/sim/window_server/system_item_visibility.h"

namespace wrenfold::sim {
namespace {

// Pids and window numbers a scenario gives itself, each used once, and the first number free
// after all of them for the entries that give none.
template <typename Number>
class Numbering {
 public:
  explicit Numbering(std::string what) : what_(std::move(what)) {}

  Number claim(const JsonValue& value) {
    const auto number = value.integer<Number>();
    if (number <= 0 || number == std::numeric_limits<Number>::max()) {
      value.refuse("a " + what_ + " is a positive number below " +
                   std::to_string(std::numeric_limits<Number>::max()));
    }
    const auto [given, inserted] = claimed_.emplace(number, value.pointer());
    if (!inserted) {
      value.refuse("duplicate " + what_ + " " + std::to_string(number) + ", also given at " +
                   given->second);
    }
    return number;
  }

  Number firstFree(Number next) const {
    return claimed_.empty() ? next : std::max(next, claimed_.rbegin()->first + 1);
  }

 private:
  std::string what_;
  std::map<Number, std::string> claimed_;
};

const AppDefinition& installedApp(const JsonValue& reference, const std::string& home,
                                  const World& world) {
  const std::string text = reference.string();
  const bool byPath = text.starts_with('/') || text.starts_with('~');
  const std::string wanted = byPath ? readMacPath(reference, home) : text;
  std::vector<const AppDefinition*> matches;
  for (const AppDefinition& app : world.installedApps) {
    if (byPath ? app.bundlePath == wanted : app.bundleId == wanted) {
      matches.push_back(&app);
    }
  }
  if (matches.size() != 1) {
    reference.refuse(matches.empty() ? "no installed application is \"" + text + "\""
                                     : "more than one installed application is \"" + text +
                                           "\"; name it by its bundle path");
  }
  return *matches.front();
}

AppDefinition readProcessApp(const JsonValue& value, const std::string& home, const World& world) {
  if (value.json().is_string()) {
    return installedApp(value, home, world);
  }
  return readAppDefinition(value, home);
}

// The process a status item belongs to. A pid that no listed application has (this program's
// own, or a process the window server still shows windows of) has no definition, so its items
// must be defined where they are listed.
struct Owner {
  std::int32_t pid = 0;
  const AppDefinition* app = nullptr;
};

Owner owningProcess(const JsonValue& owner, const World& world) {
  const bool byPid = owner.json().is_number();
  const std::int32_t pid = byPid ? owner.integer<std::int32_t>() : 0;
  const std::string name = byPid ? std::string() : owner.string();
  std::vector<Owner> matches;
  for (const SimApplication& process : world.applications) {
    if (byPid ? process.pid == pid : process.app.bundleId == name || process.app.name == name) {
      matches.push_back({process.pid, &process.app});
    }
  }
  if (matches.empty() && byPid) {
    return {pid, nullptr};
  }
  if (matches.empty()) {
    owner.refuse("no running application is \"" + name + "\"");
  }
  if (matches.size() > 1) {
    owner.refuse("more than one running application is \"" + name + "\"; name it by its pid");
  }
  return matches.front();
}

struct ChosenItem {
  StatusItemTemplate spec;
  bool fixedRight = false;
};

ChosenItem moduleItem(const JsonValue& reference, const World& world) {
  const std::string key = reference.string();
  for (const ControlCenterModule& module : world.controlCenterModules) {
    if (module.key == key) {
      return {module.item, module.fixedRight};
    }
  }
  reference.refuse("no Control Center module is \"" + key + "\"");
}

ChosenItem namedItem(const JsonValue& reference, const AppDefinition& app) {
  const std::string name = reference.string();
  for (const StatusItemTemplate& item : app.statusItems) {
    if (item.autosaveName == name) {
      return {item};
    }
  }
  reference.refuse(app.name + " has no status item with the autosave name \"" + name + "\"");
}

ChosenItem chooseItem(JsonObject& entry, const Owner& owner, const World& world) {
  const auto item = entry.find("item");
  if (item && item->json().is_object()) {
    return {readStatusItemTemplate(*item, {})};
  }
  if (!owner.app) {
    entry.refuse("no application running as pid " + std::to_string(owner.pid) +
                 " defines status items: \"item\" is an object here");
  }
  if (item && owner.app->bundleId == kControlCenterBundleId) {
    return moduleItem(*item, world);
  }
  if (item) {
    return namedItem(*item, *owner.app);
  }
  if (owner.app->statusItems.size() != 1) {
    entry.refuse("missing key \"item\": " + owner.app->name + " defines " +
                 std::to_string(owner.app->statusItems.size()) + " status items");
  }
  return {owner.app->statusItems.front()};
}

void readButton(const JsonValue& value, SimStatusItem& item) {
  JsonObject button(value);
  button.read("enabled", item.buttonEnabled);
  button.read("alpha", item.buttonAlpha);
  button.read("title", item.buttonTitle);
  button.read("toolTip", item.buttonToolTip);
  if (const auto image = button.find("image"); image && !image->isNull()) {
    item.buttonImage = readImage(*image);
  }
  button.finish();
}

Json writeButton(const SimStatusItem& item) {
  return Json{{"enabled", item.buttonEnabled},
              {"alpha", item.buttonAlpha},
              {"title", item.buttonTitle},
              {"toolTip", item.buttonToolTip},
              {"image", item.buttonImage ? writeImage(*item.buttonImage) : Json()}};
}

struct ReadItem {
  SimStatusItem item;
  std::optional<std::uint32_t> windowNumber;
};

ReadItem readStatusItem(const JsonValue& value, const World& world,
                        Numbering<std::uint32_t>& windowNumbers) {
  JsonObject entry(value);
  SimStatusItem item;
  const Owner owner = owningProcess(entry.require("owner"), world);
  item.ownerPid = owner.pid;
  ChosenItem chosen = chooseItem(entry, owner, world);
  item.spec = std::move(chosen.spec);
  item.fixedRight = chosen.fixedRight;
  entry.read("fixedRight", item.fixedRight);
  entry.read("visible", item.visible);
  entry.read("createdByProgram", item.createdByProgram);
  if (const auto button = entry.find("button")) {
    readButton(*button, item);
  }
  const auto number = entry.find("windowNumber");
  entry.finish();
  return {std::move(item), number ? std::optional(windowNumbers.claim(*number)) : std::nullopt};
}

// The clock and Control Center stand at the right end; a scenario cannot put anything there.
void checkFixedItemsLeadTheList(const std::vector<JsonValue>& entries, const World& world) {
  bool movableSeen = false;
  for (std::size_t index = 0; index < world.statusItems.size(); ++index) {
    if (world.statusItems[index].fixedRight && movableSeen) {
      entries[index].refuse(
          "a fixed-right item must stand right of every movable item, so before them in this list");
    }
    movableSeen = movableSeen || !world.statusItems[index].fixedRight;
  }
}

HostInstance readHostInstance(const JsonValue& value) {
  JsonObject entry(value);
  HostInstance instance;
  instance.pid = entry.require("pid").integer<std::int32_t>();
  instance.startTicks = entry.require("startTicks").integer<std::uint64_t>();
  entry.finish();
  if (instance.pid <= 0) entry.require("pid").refuse("a process id is positive");
  return instance;
}

}  // namespace

void readApplications(const JsonValue& value, const std::string& home, World& world) {
  Numbering<std::int32_t> pids("pid");
  std::vector<std::optional<std::int32_t>> givenPids;
  for (const JsonValue& element : value.elements()) {
    JsonObject entry(element);
    SimApplication process;
    const auto pid = entry.find("pid");
    givenPids.push_back(pid ? std::optional(pids.claim(*pid)) : std::nullopt);
    process.app = readProcessApp(entry.require("app"), home, world);
    entry.read("isActive", process.isActive);
    if (const auto host = entry.find("hostInstance"))
      process.hostInstance = readHostInstance(*host);
    // Saved by earlier versions: a bare pid, which nothing can tell from one reused since.
    entry.find("hostProcessId");
    entry.finish();
    world.applications.push_back(std::move(process));
  }
  // Numbers handed out must not fall on this program's own pid either.
  world.nextPid = std::max(pids.firstFree(world.nextPid), world.programPid + 1);
  for (std::size_t index = 0; index < givenPids.size(); ++index) {
    world.applications[index].pid = givenPids[index].value_or(world.nextPid);
    world.nextPid += givenPids[index] ? 0 : 1;
  }
}

Json writeApplications(const World& world) {
  Json applications = Json::array();
  for (const SimApplication& process : world.applications) {
    Json entry{{"pid", process.pid},
               {"isActive", process.isActive},
               {"app", writeAppDefinition(process.app)}};
    if (process.hostInstance) {
      entry["hostInstance"] = {{"pid", process.hostInstance->pid},
                               {"startTicks", process.hostInstance->startTicks}};
    }
    applications.push_back(std::move(entry));
  }
  return applications;
}

void readStatusItems(const JsonValue& value, World& world) {
  Numbering<std::uint32_t> windowNumbers("window number");
  const std::vector<JsonValue> entries = value.elements();
  std::vector<std::optional<std::uint32_t>> givenNumbers;
  for (const JsonValue& entry : entries) {
    ReadItem read = readStatusItem(entry, world, windowNumbers);
    world.statusItems.push_back(std::move(read.item));
    givenNumbers.push_back(read.windowNumber);
  }
  checkFixedItemsLeadTheList(entries, world);
  world.nextWindowNumber = windowNumbers.firstFree(world.nextWindowNumber);
  for (std::size_t index = 0; index < givenNumbers.size(); ++index) {
    world.statusItems[index].windowNumber = givenNumbers[index].value_or(world.nextWindowNumber);
    world.nextWindowNumber += givenNumbers[index] ? 0 : 1;
  }
}

Json writeStatusItems(const World& world) {
  Json items = Json::array();
  for (const SimStatusItem& item : world.statusItems) {
    items.push_back(Json{{"owner", item.ownerPid},
                         {"windowNumber", item.windowNumber},
                         {"visible", item.visible},
                         {"fixedRight", item.fixedRight},
                         {"createdByProgram", item.createdByProgram},
                         {"item", writeStatusItemTemplate(item.spec)},
                         {"button", writeButton(item)}});
  }
  return items;
}

}  // namespace wrenfold::sim
