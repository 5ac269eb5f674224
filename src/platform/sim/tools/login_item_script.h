#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfold::sim {

// The names in the one script the simulated osascript runs:
//   tell application "System Events" to delete (every login item whose name is "A" or name is "B")
// with any number of "or name is" clauses. Literals follow AppleScript's rules (\" and \\ escape,
// as do \n, \t and \r). Absent for any other script, including one where a name ended its
// literal early and left code behind.
std::optional<std::vector<std::string>> parseLoginItemDeleteScript(std::string_view script);

}  // namespace wrenfold::sim
