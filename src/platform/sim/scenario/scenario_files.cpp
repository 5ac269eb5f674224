#include "platform/sim/scenario/scenario_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/property_list.h"
#include "platform/sim/files/property_list_codec.h"
#include "platform/sim/scenario/scenario_values.h"

namespace wrenfold::sim {
namespace {

enum class PlistFormat { xml, binary };

PropertyList toPropertyList(const JsonValue& value) {
  const Json& json = value.json();
  if (json.is_boolean()) {
    return PropertyList{json.get<bool>()};
  }
  if (json.is_number_float()) {
    return PropertyList{json.get<double>()};
  }
  if (json.is_number()) {
    return PropertyList{value.integer<std::int64_t>()};
  }
  if (json.is_string()) {
    return PropertyList{json.get<std::string>()};
  }
  if (json.is_array()) {
    PropertyList::Array array;
    for (const JsonValue& element : value.elements()) {
      array.push_back(toPropertyList(element));
    }
    return PropertyList{std::move(array)};
  }
  if (json.is_object()) {
    PropertyList::Dictionary dictionary;
    for (auto& [key, member] : JsonObject(value).members()) {
      dictionary.emplace(key, toPropertyList(member));
    }
    return PropertyList{std::move(dictionary)};
  }
  value.refuse("a property list holds no null");
}

std::string encode(const PropertyList& list, PlistFormat format, const JsonValue& where) {
  const auto bytes =
      format == PlistFormat::binary ? encodePropertyListBinary(list) : encodePropertyListXml(list);
  if (!bytes) {
    where.refuse("the property list cannot be written: a string or key holds a NUL character");
  }
  return *bytes;
}

const AppDefinition& definitionAt(const std::string& bundlePath, const JsonValue& where,
                                  const World& world) {
  for (const AppDefinition& app : world.installedApps) {
    if (app.bundlePath == bundlePath) {
      return app;
    }
  }
  for (const SimApplication& process : world.applications) {
    if (process.app.bundlePath == bundlePath) {
      return process.app;
    }
  }
  where.refuse("no application in the scenario has the bundle path \"" + bundlePath + "\"");
}

PropertyList infoDictionary(const AppDefinition& app) {
  PropertyList::Dictionary info{
      {"CFBundleName", PropertyList{app.name}},
      {"CFBundleExecutable",
       PropertyList{app.executablePath.substr(app.executablePath.rfind('/') + 1)}},
      {"CFBundlePackageType", PropertyList{std::string("APPL")}}};
  if (app.bundleId) {
    info.emplace("CFBundleIdentifier", PropertyList{*app.bundleId});
  }
  if (app.hasIcon) {
    info.emplace("CFBundleIconFile", PropertyList{std::string("AppIcon")});
    info.emplace("CFBundleIconName", PropertyList{std::string("AppIcon")});
  }
  return PropertyList{std::move(info)};
}

// What Finder would show inside the bundle: its Info.plist, its executable and, for an
// application with an icon, the icon file the Info.plist names.
void appendAppBundle(const AppDefinition& app, PlistFormat format, const JsonValue& where,
                     std::vector<ScenarioFile>& files) {
  const std::string contents = app.bundlePath + "/Contents";
  files.push_back({contents + "/MacOS", std::nullopt});
  files.push_back({contents + "/Info.plist", encode(infoDictionary(app), format, where)});
  files.push_back({app.executablePath, "#!/bin/sh\n# stands in for " + app.name + "\n"});
  if (app.hasIcon) {
    files.push_back({contents + "/Resources/AppIcon.icns", std::string("icns")});
  }
}

PlistFormat readFormat(JsonObject& entry) {
  const auto format = entry.find("format");
  if (!format) {
    return PlistFormat::xml;
  }
  constexpr std::array<std::pair<PlistFormat, std::string_view>, 2> kNames{
      {{PlistFormat::xml, "xml"}, {PlistFormat::binary, "binary"}}};
  return readChoice(*format, kNames);
}

// "appBundle" and "directory" say what the path is; false would say nothing.
void requireTrue(const JsonValue& value) {
  if (!value.boolean()) {
    value.refuse("expected true");
  }
}

void appendEntry(const JsonValue& value, const World& world, std::vector<ScenarioFile>& files) {
  JsonObject entry(value);
  constexpr std::array<std::string_view, 4> kContents{"text", "plist", "appBundle", "directory"};
  if (std::ranges::count_if(kContents, [&](std::string_view key) { return entry.has(key); }) != 1) {
    entry.refuse(
        "a file entry has exactly one of \"text\", \"plist\", \"appBundle\" and \"directory\"");
  }
  if (entry.has("format") && !entry.has("plist") && !entry.has("appBundle")) {
    entry.refuse("\"format\" applies to property lists and app bundles only");
  }
  const std::string path = readMacPath(entry.require("path"), "/Users/" + world.userName);
  const PlistFormat format = readFormat(entry);
  if (const auto text = entry.find("text")) {
    files.push_back({path, text->string()});
  } else if (const auto plist = entry.find("plist")) {
    files.push_back({path, encode(toPropertyList(*plist), format, *plist)});
  } else if (const auto bundle = entry.find("appBundle")) {
    requireTrue(*bundle);
    appendAppBundle(definitionAt(path, value, world), format, value, files);
  } else {
    requireTrue(*entry.find("directory"));
    files.push_back({path, std::nullopt});
  }
  entry.finish();
}

}  // namespace

std::vector<ScenarioFile> readScenarioFiles(const JsonValue& value, const World& world) {
  std::vector<ScenarioFile> files;
  for (const JsonValue& element : value.elements()) {
    appendEntry(element, world, files);
  }
  return files;
}

std::optional<std::string> writeScenarioFiles(const std::vector<ScenarioFile>& files,
                                              SimFileSystem& fileSystem) {
  // Many files share a folder, and making one walks and checks each part of its path: a folder
  // made once in this pass is not made again.
  std::unordered_set<std::string> madeFolders;
  const auto makeFolder = [&](const std::string& folder) {
    return madeFolders.contains(folder) ||
           (fileSystem.createDirectories(folder) && madeFolders.insert(folder).second);
  };
  for (const ScenarioFile& file : files) {
    const std::string parent = file.path.substr(0, std::max<std::size_t>(file.path.rfind('/'), 1));
    const bool written =
        file.bytes ? makeFolder(parent) && fileSystem.writeFileAtomically(file.path, *file.bytes)
                   : makeFolder(file.path);
    if (!written) {
      return file.path;
    }
  }
  return std::nullopt;
}

}  // namespace wrenfold::sim
