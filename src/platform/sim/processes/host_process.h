#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenfold::sim {

// Runs a program of this machine with exactly these arguments (no shell, no search of PATH, an
// empty environment, standard streams on /dev/null) and waits for it. Its exit status; absent
// when it could not start or was killed by a signal.
std::optional<int> runHostProgram(const std::string& executable,
                                  const std::vector<std::string>& arguments);

}  // namespace wrenfold::sim
