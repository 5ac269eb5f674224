#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wrenfold::testing {

// Names other programs choose, written to break whatever splices them into shell or script text,
// takes "&" for a mnemonic, cuts them at a fixed length, or draws them without care.
struct HostileApp {
  std::string name;
  std::string bundleId;
  std::string bundlePath;
  std::string agentPath;  // empty: no launch agent
};

inline std::string longHostileName() {
  std::string name = "Ω";
  for (int i = 1; i < 10000; ++i) name += i % 100 == 0 ? " " : "Ω";
  return name;
}

inline const std::vector<HostileApp>& hostileApps() {
  static const std::vector<HostileApp> apps = {
      {"Q\"uote & Co\\ $(touch /tmp/wrenfold-pwned) `touch /tmp/wrenfold-pwned`",
       "com.hostile.quote\"$(id)`id`", "/Applications/Q\"uote\\ $(touch pwned) `id`.app",
       "~/Library/LaunchAgents/com.hostile.quote \"$(id)\" `id`.plist"},
      {"Line\nBreak \u202Egnp.exe 🦊", "com.hostile.rtl",
       "/Applications/Line\nBreak \u202E 🦊.app",
       "~/Library/LaunchAgents/com.hostile.rtl\n.plist"},
      {longHostileName(), "com.hostile.long", "/Applications/Long.app", ""},
  };
  return apps;
}

// The bundle's file name without ".app", as its login item is named.
inline std::string stemOf(const std::string& bundlePath) {
  const std::string file = bundlePath.substr(bundlePath.rfind('/') + 1);
  return file.substr(0, file.size() - 4);
}

// Process names may hold "/", and file names are limited: the executable keeps a plain name.
inline std::string executableOf(const HostileApp& app) {
  return app.bundlePath + "/Contents/MacOS/main";
}

// A Mac without a notch where every hostile app runs with one status item, a login item and,
// where it has one, a launch agent.
inline nlohmann::json hostileScenario() {
  using nlohmann::json;
  json installed = json::array();
  json running = json::array();
  json items = json::array();
  json loginItems = json::array();
  json jobs = json::array();
  json files = json::array();
  int pid = 700;
  for (const HostileApp& app : hostileApps()) {
    installed.push_back({{"bundlePath", app.bundlePath},
                         {"bundleId", app.bundleId},
                         {"name", app.name},
                         {"executablePath", executableOf(app)},
                         {"statusItems",
                          {{{"windowTitle", app.name},
                            {"autosaveName", "Item-0"},
                            {"length", 26},
                            {"axTitle", app.name},
                            {"axDescription", app.name}}}}});
    running.push_back({{"pid", pid}, {"app", app.bundleId}});
    items.push_back({{"owner", pid}, {"item", "Item-0"}});
    loginItems.push_back({{"name", stemOf(app.bundlePath)}, {"path", app.bundlePath}});
    files.push_back({{"path", app.bundlePath}, {"appBundle", true}});
    if (!app.agentPath.empty()) {
      const json arguments = {executableOf(app), "--background"};
      files.push_back({{"path", app.agentPath},
                       {"plist", {{"Label", app.bundleId}, {"ProgramArguments", arguments}}}});
      jobs.push_back({{"label", app.bundleId}, {"plist", app.agentPath}});
    }
    ++pid;
  }
  return {{"screen", {{"width", 1800}, {"notch", nullptr}}},
          {"accessibility", {{"trusted", true}}},
          {"installedApps", installed},
          {"applications", running},
          {"statusItems", items},
          {"loginItems", loginItems},
          {"launchdJobs", jobs},
          {"files", files}};
}

}  // namespace wrenfold::testing
