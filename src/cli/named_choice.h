#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii_case.h"

namespace wrenfold {

// A name as the user would type it: ASCII letters in lower case, and the non-breaking hyphen
// and space that system labels use ("Wi‑Fi") as the plain ones.
inline std::string typedForm(std::string_view name) {
  std::string typed = asciiLowercased(name);
  for (const auto& [special, plain] :
       {std::pair<std::string_view, std::string_view>{"\u2011", "-"}, {"\u00A0", " "}}) {
    for (auto at = typed.find(special); at != std::string::npos; at = typed.find(special, at)) {
      typed.replace(at, special.size(), plain);
    }
  }
  return typed;
}

// How the user may name one of a list on the command line, and how the list is shown when the
// name does not pick exactly one.
template <typename T>
struct NamedChoices {
  std::string_view kind;         // "preset", "item"…
  std::string_view listCommand;  // the command that lists them all
  const std::vector<T>& all;
  std::string (*idOf)(const T&);
  std::string (*nameOf)(const T&);
};

// The one the user named: the exact id; else the only one whose name equals the words in any
// case; else the only one whose name contains them; else the only one whose id contains them
// in any case ("wifi" for "com.apple.controlcenter::WiFi"). Anything else is reported on `err`
// with the candidates, and nothing is chosen.
template <typename T>
std::optional<T> chooseNamed(const NamedChoices<T>& choices, std::string_view wanted,
                             std::ostream& err) {
  for (const T& each : choices.all) {
    if (choices.idOf(each) == wanted) return each;
  }
  const std::string typedWanted = typedForm(wanted);
  std::vector<T> equal;
  std::vector<T> containing;
  for (const T& each : choices.all) {
    const std::string name = typedForm(choices.nameOf(each));
    if (name.find(typedWanted) == std::string::npos) continue;
    containing.push_back(each);
    if (name == typedWanted) equal.push_back(each);
  }
  if (equal.size() == 1) return equal.front();
  if (containing.empty()) {
    for (const T& each : choices.all) {
      if (typedForm(choices.idOf(each)).find(typedWanted) != std::string::npos) {
        containing.push_back(each);
      }
    }
  }
  if (containing.size() == 1) return containing.front();
  if (containing.empty()) {
    err << "wrenfold: no " << choices.kind << " matches '" << wanted << "'; see wrenfold "
        << choices.listCommand << '\n';
    return std::nullopt;
  }
  err << "wrenfold: several " << choices.kind << "s match '" << wanted << "':\n";
  for (const T& each : containing)
    err << "  " << choices.idOf(each) << "  " << choices.nameOf(each) << '\n';
  return std::nullopt;
}

}  // namespace wrenfold
