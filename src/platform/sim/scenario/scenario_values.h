#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// Colours are written "#rrggbb", or "#rrggbbaa" when not opaque.
Rgba readColor(const JsonValue& value);
Json writeColor(Rgba color);

Point readPoint(const JsonValue& value);
Json writePoint(Point point);
Size readSize(const JsonValue& value);
Json writeSize(Size size);

// A JSON boolean, string, whole number (an integer default) or number with a fraction or
// exponent (a real one): "75.0" and "75" are different values to the defaults system.
PreferenceValue readPreferenceValue(const JsonValue& value);
Json writePreferenceValue(const PreferenceValue& value);

// Pixels as hexadecimal RGBA bytes, row by row.
Image readImage(const JsonValue& value);
Json writeImage(const Image& image);

// An absolute Mac path, or one starting with "~" for the user's home; normalised. A path that
// would climb above "/" is refused.
std::string readMacPath(const JsonValue& value, const std::string& home);

template <typename Enum>
using ChoiceNames = std::array<std::pair<Enum, std::string_view>, 2>;

inline constexpr ChoiceNames<TerminateBehavior> kTerminateBehaviorNames{
    {{TerminateBehavior::quits, "quits"}, {TerminateBehavior::ignores, "ignores"}}};
inline constexpr ChoiceNames<ActivationPolicy> kActivationPolicyNames{
    {{ActivationPolicy::regular, "regular"}, {ActivationPolicy::accessory, "accessory"}}};
inline constexpr std::array<std::pair<LoginItemStatus, std::string_view>, 4> kLoginItemStatusNames{
    {{LoginItemStatus::notRegistered, "notRegistered"},
     {LoginItemStatus::enabled, "enabled"},
     {LoginItemStatus::requiresApproval, "requiresApproval"},
     {LoginItemStatus::notFound, "notFound"}}};

template <typename Enum, std::size_t N>
Enum readChoice(const JsonValue& value,
                const std::array<std::pair<Enum, std::string_view>, N>& names) {
  const std::string text = value.string();
  std::string expected;
  for (const auto& [choice, name] : names) {
    if (name == text) {
      return choice;
    }
    expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  }
  value.refuse("expected one of " + expected + ", found \"" + text + "\"");
}

template <typename Enum, std::size_t N>
Json writeChoice(Enum choice, const std::array<std::pair<Enum, std::string_view>, N>& names) {
  for (const auto& [candidate, name] : names) {
    if (candidate == choice) {
      return std::string(name);
    }
  }
  return nullptr;
}

}  // namespace wrenfold::sim
