#include "platform/sim/scenario/scenario_json.h"

#include <cmath>
#include <utility>
#include <variant>

namespace wrenfold::sim {
namespace {

const char* typeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    default:
      return "an object";
  }
}

// Walks the document once more to find a key given twice in one object, which the parser itself
// resolves by keeping the last value, and nesting deeper than the readers may recurse. Where a
// value stands is kept as steps and spelled out as a pointer only for a problem: a saved world
// is read by every command, and nearly always has none.
class StructureChecker final : public nlohmann::json_sax<Json> {
 public:
  std::optional<ScenarioProblem> problem;

  bool null() override { return element(); }
  bool boolean(bool) override { return element(); }
  bool number_integer(number_integer_t) override { return element(); }
  bool number_unsigned(number_unsigned_t) override { return element(); }
  bool number_float(number_float_t, const string_t&) override { return element(); }
  bool string(string_t&) override { return element(); }
  bool binary(binary_t&) override { return element(); }
  bool start_object(std::size_t) override { return open(false); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  // A syntax error is left to the parser, which names its line and column; a number too large
  // for a double is named by its place.
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&error)) {
      const std::string place = frames_.empty() ? "" : pointerOf(nextStep());
      problem = ScenarioProblem{place, "the number is out of range"};
    }
    return false;
  }

  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(key).second) {
      problem = ScenarioProblem{pointerOf(key), "the key is given twice"};
      return false;
    }
    frame.currentKey = key;
    return true;
  }

 private:
  using Step = std::variant<std::size_t, std::string>;

  struct Frame {
    Step step;  // where the object or array stands in its parent
    bool isArray = false;
    std::size_t nextIndex = 0;
    std::string currentKey;
    std::set<std::string> keys;
  };

  // The step to the value that starts now within the innermost object or array.
  Step nextStep() const {
    const Frame& parent = frames_.back();
    return parent.isArray ? Step(parent.nextIndex) : Step(parent.currentKey);
  }

  // The pointer to a value one step inside the innermost object or array.
  std::string pointerOf(const Step& last) const {
    std::string pointer;
    const auto append = [&pointer](const Step& step) {
      pointer = std::holds_alternative<std::size_t>(step)
                    ? childPointer(pointer, std::get<std::size_t>(step))
                    : childPointer(pointer, std::get<std::string>(step));
    };
    for (std::size_t depth = 1; depth < frames_.size(); ++depth) append(frames_[depth].step);
    if (!frames_.empty()) append(last);
    return pointer;
  }

  bool element() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().nextIndex;
    return true;
  }

  bool open(bool isArray) {
    if (frames_.empty()) {
      frames_.push_back(Frame{Step(std::size_t{0}), isArray});
      return true;
    }
    const Step step = nextStep();
    element();
    if (frames_.size() == kMaxScenarioDepth) {
      problem = ScenarioProblem{
          pointerOf(step), "nested deeper than " + std::to_string(kMaxScenarioDepth) + " levels"};
      return false;
    }
    frames_.push_back(Frame{step, isArray});
    return true;
  }

  bool close() {
    frames_.pop_back();
    return true;
  }

  std::vector<Frame> frames_;
};

ScenarioProblem syntaxProblem(std::string_view text, const nlohmann::json::parse_error& error) {
  const std::size_t end = std::min(error.byte, text.size() + 1);
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t index = 0; index + 1 < end; ++index) {
    column = text[index] == '\n' ? 1 : column + 1;
    line += text[index] == '\n' ? 1 : 0;
  }
  const std::string what = error.what();
  const std::size_t detail = what.find(": ");
  return ScenarioProblem{"line " + std::to_string(line) + ", column " + std::to_string(column),
                         detail == std::string::npos ? what : what.substr(detail + 2)};
}

}  // namespace

std::string childPointer(const std::string& pointer, std::string_view key) {
  std::string child = pointer + "/";
  for (const char character : key) {
    if (character == '~') {
      child += "~0";
    } else if (character == '/') {
      child += "~1";
    } else {
      child += character;
    }
  }
  return child;
}

std::string childPointer(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

Json parseScenarioJson(std::string_view text) {
  StructureChecker checker;
  Json::sax_parse(text, &checker);
  if (checker.problem) {
    throw *checker.problem;
  }
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw syntaxProblem(text, error);
  } catch (const nlohmann::json::exception& error) {
    throw ScenarioProblem{"", error.what()};
  }
}

void JsonValue::refuse(std::string problem) const {
  throw ScenarioProblem{pointer_, std::move(problem)};
}

bool JsonValue::boolean() const {
  if (!value_->is_boolean()) {
    refuse(std::string("expected a boolean, found ") + typeName(*value_));
  }
  return value_->get<bool>();
}

double JsonValue::number() const {
  if (!value_->is_number()) {
    refuse(std::string("expected a number, found ") + typeName(*value_));
  }
  return value_->get<double>();
}

long double JsonValue::wholeNumber() const {
  if (value_->is_number_unsigned()) {
    return static_cast<long double>(value_->get<std::uint64_t>());
  }
  if (value_->is_number_integer()) {
    return static_cast<long double>(value_->get<std::int64_t>());
  }
  if (value_->is_number_float()) {
    refuse("expected a whole number, found " + value_->dump());
  }
  refuse(std::string("expected a whole number, found ") + typeName(*value_));
}

std::string JsonValue::string() const {
  if (!value_->is_string()) {
    refuse(std::string("expected a string, found ") + typeName(*value_));
  }
  return value_->get<std::string>();
}

std::vector<JsonValue> JsonValue::elements() const {
  if (!value_->is_array()) {
    refuse(std::string("expected an array, found ") + typeName(*value_));
  }
  std::vector<JsonValue> elements;
  for (std::size_t index = 0; index < value_->size(); ++index) {
    elements.emplace_back((*value_)[index], childPointer(pointer_, index));
  }
  return elements;
}

JsonObject::JsonObject(const JsonValue& value) : object_(value) {
  if (!value.json().is_object()) {
    value.refuse(std::string("expected an object, found ") + typeName(value.json()));
  }
}

std::optional<JsonValue> JsonObject::find(std::string_view key) {
  const auto member = object_.json().find(key);
  if (member == object_.json().end()) {
    return std::nullopt;
  }
  read_.emplace(key);
  return JsonValue(*member, childPointer(object_.pointer(), key));
}

JsonValue JsonObject::require(std::string_view key) {
  if (auto value = find(key)) {
    return *value;
  }
  refuse("missing key \"" + std::string(key) + "\"");
}

bool JsonObject::has(std::string_view key) const { return object_.json().contains(key); }

void JsonObject::read(std::string_view key, bool& target) {
  if (const auto value = find(key)) {
    target = value->boolean();
  }
}

void JsonObject::read(std::string_view key, double& target) {
  if (const auto value = find(key)) {
    target = value->number();
  }
}

void JsonObject::read(std::string_view key, std::string& target) {
  if (const auto value = find(key)) {
    target = value->string();
  }
}

void JsonObject::read(std::string_view key, std::optional<std::string>& target) {
  if (const auto value = find(key)) {
    target = value->isNull() ? std::nullopt : std::optional(value->string());
  }
}

std::vector<std::pair<std::string, JsonValue>> JsonObject::members() {
  std::vector<std::pair<std::string, JsonValue>> members;
  for (const auto& [key, value] : object_.json().items()) {
    read_.insert(key);
    members.emplace_back(key, JsonValue(value, childPointer(object_.pointer(), key)));
  }
  return members;
}

void JsonObject::finish() const {
  for (const auto& [key, value] : object_.json().items()) {
    if (!read_.contains(key)) {
      throw ScenarioProblem{childPointer(object_.pointer(), key), "unknown key"};
    }
  }
}

}  // namespace wrenfold::sim
