#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/preferences.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The domain of the program's own standard user defaults.
inline constexpr char kOwnPreferencesDomain[] = "com.emberline.wrenfold";

// The program's own user defaults, kept in the world beside every other domain, so that what
// "/usr/bin/defaults" reads and what the program writes are one store.
class SimPreferences final : public Preferences {
 public:
  explicit SimPreferences(std::shared_ptr<SimulatedMac> mac);

  std::optional<PreferenceValue> object(const std::string& key) override;
  void setDouble(const std::string& key, double value) override;
  void setBool(const std::string& key, bool value) override;
  // Writes land in the world at once; there is nothing left to flush.
  void synchronize() override;

 private:
  void set(const std::string& key, PreferenceValue value);

  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim
