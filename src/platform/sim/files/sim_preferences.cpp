#include "platform/sim/files/sim_preferences.h"

#include <utility>

namespace wrenfold::sim {

SimPreferences::SimPreferences(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::optional<PreferenceValue> SimPreferences::object(const std::string& key) {
  return mac_->withWorld([&](const World& world) -> std::optional<PreferenceValue> {
    const auto domain = world.preferences.find(kOwnPreferencesDomain);
    if (domain == world.preferences.end()) {
      return std::nullopt;
    }
    const auto value = domain->second.find(key);
    if (value == domain->second.end()) {
      return std::nullopt;
    }
    return value->second;
  });
}

void SimPreferences::setDouble(const std::string& key, double value) { set(key, value); }

void SimPreferences::setBool(const std::string& key, bool value) { set(key, value); }

void SimPreferences::synchronize() {}

void SimPreferences::set(const std::string& key, PreferenceValue value) {
  mac_->withWorld([&](World& world) {
    world.preferences[kOwnPreferencesDomain].insert_or_assign(key, std::move(value));
  });
}

}  // namespace wrenfold::sim
