#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfold::sim {

// Scenario documents keep their keys in the order they were written, so that a saved world reads
// top-down and the first unknown key reported is the first one in the file.
using Json = nlohmann::ordered_json;

// Why a scenario is refused: where (the JSON pointer of the offending value, or the line and
// column of a syntax error) and what is wrong there.
struct ScenarioProblem {
  std::string place;
  std::string problem;
};

std::string childPointer(const std::string& pointer, std::string_view key);
std::string childPointer(const std::string& pointer, std::size_t index);

// Arrays and objects nested deeper than this are refused: no scenario comes near it, and the
// readers walk property lists recursively, so a crafted file must not exhaust the stack.
inline constexpr std::size_t kMaxScenarioDepth = 512;

// The document, or a problem naming the line and column of a syntax error, the place of a key
// given twice in one object (which a JSON parser would otherwise silently resolve), or the first
// place nested too deep.
Json parseScenarioJson(std::string_view text);

// One value of the document and where it stands. Typed reads refuse a value of another type by
// throwing a ScenarioProblem, which the loader turns into its message.
class JsonValue {
 public:
  JsonValue(const Json& value, std::string pointer)
      : value_(&value), pointer_(std::move(pointer)) {}

  const Json& json() const { return *value_; }
  const std::string& pointer() const { return pointer_; }
  [[noreturn]] void refuse(std::string problem) const;

  bool isNull() const { return value_->is_null(); }
  bool boolean() const;
  double number() const;
  std::string string() const;
  std::vector<JsonValue> elements() const;

  template <std::integral Integer>
  Integer integer() const {
    const long double value = wholeNumber();
    if (value < static_cast<long double>(std::numeric_limits<Integer>::min()) ||
        value > static_cast<long double>(std::numeric_limits<Integer>::max())) {
      refuse("the number is out of range");
    }
    return static_cast<Integer>(value);
  }

 private:
  long double wholeNumber() const;

  const Json* value_;
  std::string pointer_;
};

// The members of one JSON object. Each read marks its key as known; finish() then refuses the
// first key that nothing read, so a misspelt key is an error rather than silently ignored.
class JsonObject {
 public:
  explicit JsonObject(const JsonValue& value);

  const std::string& pointer() const { return object_.pointer(); }
  [[noreturn]] void refuse(std::string problem) const { object_.refuse(std::move(problem)); }

  std::optional<JsonValue> find(std::string_view key);
  JsonValue require(std::string_view key);
  bool has(std::string_view key) const;

  // Each assigns `target` when the key is present and leaves it as it was otherwise; a null
  // value clears an optional target.
  void read(std::string_view key, bool& target);
  void read(std::string_view key, double& target);
  void read(std::string_view key, std::string& target);
  void read(std::string_view key, std::optional<std::string>& target);
  template <std::integral Integer>
  void read(std::string_view key, Integer& target) {
    if (const auto value = find(key)) {
      target = value->integer<Integer>();
    }
  }

  // Every member, in document order; all count as read.
  std::vector<std::pair<std::string, JsonValue>> members();
  void finish() const;

 private:
  JsonValue object_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace wrenfold::sim
