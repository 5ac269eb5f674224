#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace wrenfold {

using PreferenceValue = std::variant<bool, std::int64_t, double, std::string>;

// The program's own standard user defaults. Other domains are written with "/usr/bin/defaults".
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<PreferenceValue> object(const std::string& key) = 0;
  virtual void setDouble(const std::string& key, double value) = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void synchronize() = 0;
};

}  // namespace wrenfold
