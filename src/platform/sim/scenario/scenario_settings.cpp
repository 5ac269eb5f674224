#include "platform/sim/scenario/scenario_settings.h"

#include <algorithm>

#include "platform/sim/scenario/scenario_values.h"
#include "platform/sim/window_server/screen_change.h"

namespace wrenfold::sim {
namespace {

void requireScreenLength(const JsonValue& value, double number) {
  if (!(number > 0 && number <= kLargestScreenPoints)) {
    value.refuse("expected a positive number of points, at most 16384");
  }
}

std::optional<NotchBand> readNotch(const JsonValue& value, const ScreenState& screen) {
  if (value.isNull()) {
    return std::nullopt;
  }
  JsonObject object(value);
  NotchBand notch;
  notch.fromX = object.require("fromX").number();
  notch.toX = object.require("toX").number();
  object.finish();
  if (!(0 <= notch.fromX && notch.fromX < notch.toX && notch.toX <= screen.width)) {
    value.refuse("a notch spans 0 <= fromX < toX <= the screen's width");
  }
  return notch;
}

// A screen given without a notch has the default one, as wide as the laptop's and, as on every
// notched Mac, in the middle of the screen.
NotchBand centredDefaultNotch(const JsonValue& value, const ScreenState& screen) {
  const std::optional<NotchBand> notch = centredLaptopNotch(screen.width);
  if (!notch) {
    value.refuse("a screen this narrow has no room for the default notch; give \"notch\": null");
  }
  return *notch;
}

}  // namespace

void readUser(const JsonValue& value, World& world) {
  JsonObject object(value);
  if (const auto name = object.find("name")) {
    world.userName = name->string();
    if (world.userName.empty() || world.userName == "." || world.userName == ".." ||
        world.userName.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
      name->refuse("a user name is one path component, the name of the home folder");
    }
  }
  object.read("id", world.userId);
  object.read("timeZoneOffsetSeconds", world.timeZoneOffsetSeconds);
  object.finish();
}

Json writeUser(const World& world) {
  return Json{{"name", world.userName},
              {"id", world.userId},
              {"timeZoneOffsetSeconds", world.timeZoneOffsetSeconds}};
}

ScreenState readScreen(const JsonValue& value) {
  JsonObject object(value);
  ScreenState screen;
  for (auto [key, target] : {std::pair{"width", &screen.width}, std::pair{"height", &screen.height},
                             std::pair{"menuBarHeight", &screen.menuBarHeight}}) {
    if (const auto size = object.find(key)) {
      *target = size->number();
      requireScreenLength(*size, *target);
    }
  }
  object.read("appMenusEndX", screen.appMenusEndX);
  if (const auto notch = object.find("notch")) {
    screen.notch = readNotch(*notch, screen);
  } else {
    screen.notch = centredDefaultNotch(value, screen);
  }
  if (const auto color = object.find("menuBarColor")) {
    screen.menuBarColor = readColor(*color);
  }
  object.finish();
  return screen;
}

Json writeScreen(const ScreenState& screen) {
  const Json notch =
      screen.notch ? Json{{"fromX", screen.notch->fromX}, {"toX", screen.notch->toX}} : Json();
  return Json{{"width", screen.width},
              {"height", screen.height},
              {"menuBarHeight", screen.menuBarHeight},
              {"notch", notch},
              {"appMenusEndX", screen.appMenusEndX},
              {"menuBarColor", writeColor(screen.menuBarColor)}};
}

void readAccessibility(const JsonValue& value, World& world) {
  JsonObject object(value);
  object.read("trusted", world.accessibilityTrusted);
  object.read("grantsWhenPrompted", world.trustPromptGrants);
  object.finish();
}

Json writeAccessibility(const World& world) {
  return Json{{"trusted", world.accessibilityTrusted},
              {"grantsWhenPrompted", world.trustPromptGrants}};
}

void readServices(const JsonValue& value, World& world) {
  JsonObject object(value);
  object.read("windowList", world.windowListAvailable);
  object.read("windowCapture", world.windowCaptureAvailable);
  bool eventCreation = !world.eventCreationFails;
  object.read("eventCreation", eventCreation);
  world.eventCreationFails = !eventCreation;
  bool diskWrites = !world.diskWritesFail;
  object.read("diskWrites", diskWrites);
  world.diskWritesFail = !diskWrites;
  bool toolLaunch = !world.toolLaunchFails;
  object.read("toolLaunch", toolLaunch);
  world.toolLaunchFails = !toolLaunch;
  object.finish();
}

Json writeServices(const World& world) {
  return Json{{"windowList", world.windowListAvailable},
              {"windowCapture", world.windowCaptureAvailable},
              {"eventCreation", !world.eventCreationFails},
              {"diskWrites", !world.diskWritesFail},
              {"toolLaunch", !world.toolLaunchFails}};
}

PreferenceScope readPreferenceScope(const JsonValue& value) {
  PreferenceScope scope;
  JsonObject domains(value);
  for (auto& [domain, keys] : domains.members()) {
    JsonObject values(keys);
    auto& target = scope[domain];
    for (auto& [key, preference] : values.members()) {
      target.emplace(key, readPreferenceValue(preference));
    }
  }
  return scope;
}

Json writePreferenceScope(const PreferenceScope& scope) {
  Json domains = Json::object();
  for (const auto& [domain, keys] : scope) {
    Json values = Json::object();
    for (const auto& [key, value] : keys) {
      values[key] = writePreferenceValue(value);
    }
    domains[domain] = std::move(values);
  }
  return domains;
}

std::vector<LaunchdJob> readLaunchdJobs(const JsonValue& value, const std::string& home) {
  std::vector<LaunchdJob> jobs;
  for (const JsonValue& element : value.elements()) {
    JsonObject object(element);
    LaunchdJob job;
    job.label = object.require("label").string();
    job.plistPath = readMacPath(object.require("plist"), home);
    object.finish();
    const bool taken = std::ranges::any_of(
        jobs, [&](const LaunchdJob& loaded) { return loaded.label == job.label; });
    if (taken) {
      element.refuse("launchd has already loaded a job labelled \"" + job.label + "\"");
    }
    jobs.push_back(std::move(job));
  }
  return jobs;
}

Json writeLaunchdJobs(const std::vector<LaunchdJob>& jobs) {
  Json list = Json::array();
  for (const LaunchdJob& job : jobs) {
    list.push_back(Json{{"label", job.label}, {"plist", job.plistPath}});
  }
  return list;
}

std::vector<LoginItemEntry> readLoginItems(const JsonValue& value, const std::string& home) {
  std::vector<LoginItemEntry> items;
  for (const JsonValue& element : value.elements()) {
    JsonObject object(element);
    LoginItemEntry item;
    item.name = object.require("name").string();
    item.path = readMacPath(object.require("path"), home);
    object.finish();
    items.push_back(std::move(item));
  }
  return items;
}

Json writeLoginItems(const std::vector<LoginItemEntry>& items) {
  Json list = Json::array();
  for (const LoginItemEntry& item : items) {
    list.push_back(Json{{"name", item.name}, {"path", item.path}});
  }
  return list;
}

std::vector<std::string> readProtectedPaths(const JsonValue& value, const std::string& home) {
  std::vector<std::string> paths;
  for (const JsonValue& element : value.elements()) {
    paths.push_back(readMacPath(element, home));
  }
  return paths;
}

Json writeProtectedPaths(const std::vector<std::string>& paths) { return Json(paths); }

std::vector<AlertAnswer> readAlertAnswers(const JsonValue& value) {
  std::vector<AlertAnswer> answers;
  for (const JsonValue& element : value.elements()) {
    JsonObject object(element);
    AlertAnswer answer;
    object.read("button", answer.button);
    if (const auto checked = object.find("suppressionChecked"); checked && !checked->isNull()) {
      answer.suppressionChecked = checked->boolean();
    }
    object.finish();
    answers.push_back(answer);
  }
  return answers;
}

Json writeAlertAnswers(const std::vector<AlertAnswer>& answers) {
  Json list = Json::array();
  for (const AlertAnswer& answer : answers) {
    list.push_back(Json{{"button", answer.button},
                        {"suppressionChecked",
                         answer.suppressionChecked ? Json(*answer.suppressionChecked) : Json()}});
  }
  return list;
}

std::uint32_t readStatusItemWindow(const JsonValue& value, const World& world) {
  const auto windowNumber = value.integer<std::uint32_t>();
  const bool exists = std::ranges::any_of(world.statusItems, [&](const SimStatusItem& item) {
    return item.windowNumber == windowNumber;
  });
  if (!exists) {
    value.refuse("no status item has window number " + std::to_string(windowNumber));
  }
  return windowNumber;
}

HeldItem readHeldItem(const JsonValue& value, const World& world) {
  JsonObject object(value);
  HeldItem held;
  held.windowNumber = readStatusItemWindow(object.require("windowNumber"), world);
  held.pickedUpAt = readPoint(object.require("pickedUpAt"));
  object.finish();
  return held;
}

Json writeHeldItem(const HeldItem& held) {
  return Json{{"windowNumber", held.windowNumber}, {"pickedUpAt", writePoint(held.pickedUpAt)}};
}

std::vector<SimEvent> readEvents(const JsonValue& value) {
  std::vector<SimEvent> events;
  for (const JsonValue& element : value.elements()) {
    JsonObject object(element);
    SimEvent event;
    event.time = object.require("time").number();
    event.kind = object.require("kind").string();
    if (const auto detail = object.find("detail")) {
      for (const JsonValue& word : detail->elements()) {
        event.detail.push_back(word.string());
      }
    }
    object.finish();
    events.push_back(std::move(event));
  }
  return events;
}

Json writeEvents(const std::vector<SimEvent>& events) {
  Json list = Json::array();
  for (const SimEvent& event : events) {
    list.push_back(Json{{"time", event.time}, {"kind", event.kind}, {"detail", event.detail}});
  }
  return list;
}

}  // namespace wrenfold::sim
