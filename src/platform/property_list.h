#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace wrenfold {

// A decoded property list (XML or binary) as a small value tree.
struct PropertyList {
  struct Data {
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const Data&, const Data&) = default;
  };
  struct Date {
    double secondsSince2001 = 0;
    friend bool operator==(const Date&, const Date&) = default;
  };
  using Array = std::vector<PropertyList>;
  using Dictionary = std::map<std::string, PropertyList>;

  std::variant<bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary> value;

  const std::string* asString() const { return std::get_if<std::string>(&value); }
  const Array* asArray() const { return std::get_if<Array>(&value); }
  const Dictionary* asDictionary() const { return std::get_if<Dictionary>(&value); }
  friend bool operator==(const PropertyList&, const PropertyList&) = default;
};

}  // namespace wrenfold
