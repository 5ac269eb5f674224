#include "app/command_line.h"

namespace wrenfold {

CommandLine parseCommandLine(const std::vector<std::string>& words) {
  CommandLine line;
  for (const std::string& word : words) {
    if (word.starts_with("--")) {
      line.flags.insert(word);
    } else if (line.command.empty()) {
      line.command = word;
    } else {
      line.positional.push_back(word);
    }
  }
  return line;
}

}  // namespace wrenfold
