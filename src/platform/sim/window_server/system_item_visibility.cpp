#include "platform/sim/window_server/system_item_visibility.h"

#include <map>
#include <optional>
#include <string>

namespace wrenfold::sim {
namespace {

using Scope = std::map<std::string, std::map<std::string, PreferenceValue>>;

const PreferenceValue* findPreference(const Scope& scope, const std::string& domain,
                                      const std::string& key) {
  const auto values = scope.find(domain);
  if (values == scope.end()) {
    return nullptr;
  }
  const auto value = values->second.find(key);
  return value == values->second.end() ? nullptr : &value->second;
}

std::optional<bool> boolPreference(const Scope& scope, const std::string& domain,
                                   const std::string& key) {
  const PreferenceValue* value = findPreference(scope, domain, key);
  const bool* flag = value ? std::get_if<bool>(value) : nullptr;
  return flag ? std::optional<bool>(*flag) : std::nullopt;
}

// The menu-bar bits of a module's current-host setting: 18 shows it, 8 hides it. Other values
// say nothing about the menu bar.
std::optional<bool> hostSetting(const World& world, const std::string& key) {
  const PreferenceValue* value =
      findPreference(world.currentHostPreferences, std::string(kControlCenterBundleId), key);
  const std::int64_t* number = value ? std::get_if<std::int64_t>(value) : nullptr;
  if (number && *number == 18) {
    return true;
  }
  if (number && *number == 8) {
    return false;
  }
  return std::nullopt;
}

}  // namespace

bool isModuleShown(const World& world, const ControlCenterModule& module) {
  if (const auto visible = boolPreference(world.preferences, std::string(kControlCenterBundleId),
                                          "NSStatusItem Visible " + module.key)) {
    return *visible;
  }
  return hostSetting(world, module.key).value_or(module.visibleByDefault);
}

bool isInputMenuShown(const World& world) {
  return boolPreference(world.preferences, kInputMenuDomain, "visible") != false &&
         boolPreference(world.currentHostPreferences, kInputMenuDomain, "visible") != false;
}

}  // namespace wrenfold::sim
