#include "platform/sim/tools/defaults_tool.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "base/ascii_case.h"

namespace wrenfold::sim {
namespace {

using Scope = std::map<std::string, std::map<std::string, PreferenceValue>>;
using Arguments = std::span<const std::string>;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

template <typename Number>
std::optional<Number> parseNumber(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return number;
}

std::optional<bool> parseBool(const std::string& text) {
  const std::string lower = asciiLowercased(text);
  if (lower == "true" || lower == "yes" || lower == "1") {
    return true;
  }
  if (lower == "false" || lower == "no" || lower == "0") {
    return false;
  }
  return std::nullopt;
}

std::optional<PreferenceValue> parseTyped(const std::string& type, const std::string& text) {
  if (type == "-int" || type == "-integer") {
    return parseNumber<std::int64_t>(text);
  }
  if (type == "-float") {
    return parseNumber<double>(text);
  }
  if (type == "-bool" || type == "-boolean") {
    return parseBool(text);
  }
  if (type == "-string") {
    return text;
  }
  return std::nullopt;
}

bool isTypeFlag(const std::string& text) {
  return text == "-int" || text == "-integer" || text == "-float" || text == "-bool" ||
         text == "-boolean" || text == "-string";
}

// A type flag without its value is bad usage, not text to store.
std::optional<PreferenceValue> parseValue(Arguments value) {
  if (value.size() == 1 && !isTypeFlag(value[0])) {
    return value[0];
  }
  if (value.size() == 2) {
    return parseTyped(value[0], value[1]);
  }
  return std::nullopt;
}

int write(Scope& scope, const std::string& domain, Arguments keyAndValue) {
  if (keyAndValue.size() < 2) {
    return kFailure;
  }
  const auto value = parseValue(keyAndValue.subspan(1));
  if (!value) {
    return kFailure;
  }
  scope[domain].insert_or_assign(keyAndValue[0], *value);
  return kSuccess;
}

int read(const Scope& scope, const std::string& domain, Arguments key) {
  const auto values = scope.find(domain);
  if (key.size() > 1 || values == scope.end()) {
    return kFailure;
  }
  return key.empty() || values->second.contains(key[0]) ? kSuccess : kFailure;
}

int remove(Scope& scope, const std::string& domain, Arguments key) {
  const auto values = scope.find(domain);
  if (key.size() > 1 || values == scope.end()) {
    return kFailure;
  }
  if (key.empty()) {
    scope.erase(values);
    return kSuccess;
  }
  return values->second.erase(key[0]) == 1 ? kSuccess : kFailure;
}

}  // namespace

int runDefaults(World& world, const std::vector<std::string>& arguments) {
  Arguments args(arguments);
  Scope* scope = &world.preferences;
  if (!args.empty() && args.front() == "-currentHost") {
    scope = &world.currentHostPreferences;
    args = args.subspan(1);
  }
  if (args.size() < 2) {
    return kFailure;
  }
  const std::string& verb = args[0];
  const std::string& domain = args[1];
  const Arguments rest = args.subspan(2);
  if (verb == "write") {
    return write(*scope, domain, rest);
  }
  if (verb == "read") {
    return read(*scope, domain, rest);
  }
  if (verb == "delete") {
    return remove(*scope, domain, rest);
  }
  return kFailure;
}

}  // namespace wrenfold::sim
