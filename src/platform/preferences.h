#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace wrenfold {

using PreferenceValue = std::variant<bool, std::int64_t, double, std::string>;

// The program's own standard user defaults. Other domains are written with "/usr/bin/defaults".
// The system reads its status items' preferred positions from here when it places them
// ("NSStatusItem Preferred Position <autosave name>"). Called on the main thread only; blocks on
// nothing and cannot fail.
class Preferences {
 public:
  virtual ~Preferences() = default;
  // Absent when the key is not set or holds a type the variant has no place for (data, a date, a
  // list, a dictionary). A stored integer reads as std::int64_t, a real as double.
  [[nodiscard]] virtual std::optional<PreferenceValue> object(const std::string& key) = 0;
  virtual void setDouble(const std::string& key, double value) = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  // Hands pending writes to the system, where other processes and tools read them.
  virtual void synchronize() = 0;
};

}  // namespace wrenfold
