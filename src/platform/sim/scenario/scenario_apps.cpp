#include "platform/sim/scenario/scenario_apps.h"

#include <optional>
#include <vector>

#include "platform/sim/scenario/scenario_values.h"

namespace wrenfold::sim {
namespace {

ItemLook readLook(const JsonValue& value) {
  JsonObject object(value);
  ItemLook look;
  object.read("symbol", look.symbol);
  object.read("text", look.text);
  if (const auto ink = object.find("ink")) {
    look.ink = readColor(*ink);
  }
  object.finish();
  return look;
}

Json writeLook(const ItemLook& look) {
  return Json{{"symbol", look.symbol}, {"text", look.text}, {"ink", writeColor(look.ink)}};
}

AccessibilityQuirks readAccessibilityQuirks(const JsonValue& value) {
  JsonObject object(value);
  AccessibilityQuirks quirks;
  if (const auto position = object.find("reportedPosition"); position && !position->isNull()) {
    quirks.reportedPosition = readPoint(*position);
  }
  if (const auto size = object.find("reportedSize"); size && !size->isNull()) {
    quirks.reportedSize = readSize(*size);
  }
  object.read("positionUnreadable", quirks.positionUnreadable);
  object.read("sizeUnreadable", quirks.sizeUnreadable);
  object.read("titleIsNotAString", quirks.titleIsNotAString);
  object.finish();
  return quirks;
}

Json writeAccessibilityQuirks(const AccessibilityQuirks& quirks) {
  return Json{
      {"reportedPosition", quirks.reportedPosition ? writePoint(*quirks.reportedPosition) : Json()},
      {"reportedSize", quirks.reportedSize ? writeSize(*quirks.reportedSize) : Json()},
      {"positionUnreadable", quirks.positionUnreadable},
      {"sizeUnreadable", quirks.sizeUnreadable},
      {"titleIsNotAString", quirks.titleIsNotAString}};
}

WindowListQuirks readWindowQuirks(const JsonValue& value) {
  JsonObject object(value);
  WindowListQuirks quirks;
  object.read("missingName", quirks.missingName);
  object.read("missingBounds", quirks.missingBounds);
  object.read("missingY", quirks.missingY);
  object.read("missingWidth", quirks.missingWidth);
  object.read("onscreenNotAnInteger", quirks.onscreenNotAnInteger);
  object.finish();
  return quirks;
}

Json writeWindowQuirks(const WindowListQuirks& quirks) {
  return Json{{"missingName", quirks.missingName},
              {"missingBounds", quirks.missingBounds},
              {"missingY", quirks.missingY},
              {"missingWidth", quirks.missingWidth},
              {"onscreenNotAnInteger", quirks.onscreenNotAnInteger}};
}

// NSVariableStatusItemLength: the item is as wide as what its button shows.
constexpr double kVariableLength = -1;

}  // namespace

StatusItemTemplate readStatusItemTemplate(const JsonValue& value, StatusItemTemplate defaults) {
  JsonObject object(value);
  StatusItemTemplate item = std::move(defaults);
  object.read("windowTitle", item.windowTitle);
  object.read("autosaveName", item.autosaveName);
  if (const auto length = object.find("length")) {
    item.length = length->number();
    if (item.length < 0 && item.length != kVariableLength) {
      length->refuse("a length is a width in points, or -1 for a variable length");
    }
  }
  object.read("axTitle", item.axTitle);
  object.read("axDescription", item.axDescription);
  if (const auto look = object.find("look")) {
    item.look = readLook(*look);
  }
  object.read("ignoresDrags", item.ignoresDrags);
  object.read("opensMenuOnPress", item.opensMenuOnPress);
  object.read("hasAccessibilityElement", item.hasAccessibilityElement);
  if (const auto quirks = object.find("axQuirks")) {
    item.axQuirks = readAccessibilityQuirks(*quirks);
  }
  if (const auto quirks = object.find("windowQuirks")) {
    item.windowQuirks = readWindowQuirks(*quirks);
  }
  object.finish();
  return item;
}

Json writeStatusItemTemplate(const StatusItemTemplate& item) {
  return Json{{"windowTitle", item.windowTitle ? Json(*item.windowTitle) : Json()},
              {"autosaveName", item.autosaveName},
              {"length", item.length},
              {"axTitle", item.axTitle},
              {"axDescription", item.axDescription},
              {"look", writeLook(item.look)},
              {"ignoresDrags", item.ignoresDrags},
              {"opensMenuOnPress", item.opensMenuOnPress},
              {"hasAccessibilityElement", item.hasAccessibilityElement},
              {"axQuirks", writeAccessibilityQuirks(item.axQuirks)},
              {"windowQuirks", writeWindowQuirks(item.windowQuirks)}};
}

AppDefinition readAppDefinition(const JsonValue& value, const std::string& home) {
  JsonObject object(value);
  AppDefinition app;
  const JsonValue bundle = object.require("bundlePath");
  if (!bundle.isNull()) {
    app.bundlePath = readMacPath(bundle, home);
  }
  object.read("bundleId", app.bundleId);
  app.name = object.require("name").string();
  if (const auto executable = object.find("executablePath")) {
    app.executablePath = readMacPath(*executable, home);
  } else if (bundle.isNull()) {
    bundle.refuse("a process without a bundle needs its executablePath");
  } else {
    app.executablePath = app.bundlePath + "/Contents/MacOS/" + app.name;
  }
  object.read("hasIcon", app.hasIcon);
  if (const auto color = object.find("iconColor")) {
    app.iconColor = readColor(*color);
  }
  if (const auto behavior = object.find("onTerminate")) {
    app.onTerminate = readChoice(*behavior, kTerminateBehaviorNames);
  }
  object.read("accessibilityResponsive", app.accessibilityResponsive);
  if (const auto items = object.find("statusItems")) {
    for (const JsonValue& element : items->elements()) {
      StatusItemTemplate defaults;
      defaults.autosaveName = "Item-" + std::to_string(app.statusItems.size());
      app.statusItems.push_back(readStatusItemTemplate(element, std::move(defaults)));
    }
  }
  object.finish();
  return app;
}

Json writeAppDefinition(const AppDefinition& app) {
  Json items = Json::array();
  for (const StatusItemTemplate& item : app.statusItems) {
    items.push_back(writeStatusItemTemplate(item));
  }
  return Json{{"bundlePath", app.bundlePath.empty() ? Json() : Json(app.bundlePath)},
              {"bundleId", app.bundleId ? Json(*app.bundleId) : Json()},
              {"name", app.name},
              {"executablePath", app.executablePath},
              {"hasIcon", app.hasIcon},
              {"iconColor", writeColor(app.iconColor)},
              {"onTerminate", writeChoice(app.onTerminate, kTerminateBehaviorNames)},
              {"accessibilityResponsive", app.accessibilityResponsive},
              {"statusItems", std::move(items)}};
}

ControlCenterModule readControlCenterModule(const JsonValue& value) {
  JsonObject object(value);
  ControlCenterModule module;
  module.key = object.require("key").string();
  object.read("visibleByDefault", module.visibleByDefault);
  object.read("fixedRight", module.fixedRight);
  StatusItemTemplate defaults;
  defaults.windowTitle = module.key == "ControlCenter" ? "BentoBox-0" : module.key;
  defaults.autosaveName = module.key;
  module.item =
      object.has("item") ? readStatusItemTemplate(*object.find("item"), defaults) : defaults;
  object.finish();
  return module;
}

Json writeControlCenterModule(const ControlCenterModule& module) {
  return Json{{"key", module.key},
              {"visibleByDefault", module.visibleByDefault},
              {"fixedRight", module.fixedRight},
              {"item", writeStatusItemTemplate(module.item)}};
}

}  // namespace wrenfold::sim
