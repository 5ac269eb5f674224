#include "cli/command_line.h"

namespace wrenfold {

std::optional<std::string> CommandLine::option(const std::string& name) const {
  const auto found = options.find(name);
  return found == options.end() ? std::nullopt : std::optional(found->second);
}

CommandLine parseCommandLine(const std::vector<std::string>& words,
                             const std::set<std::string>& valueOptions) {
  CommandLine line;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (word.starts_with("--") && valueOptions.contains(name)) {
      const bool hasInlineValue = equals != std::string::npos;
      if (!hasInlineValue && (index + 1 == words.size() || words[index + 1].starts_with("--"))) {
        line.problem = "option '" + name + "' needs a value";
        continue;
      }
      line.options[name] = hasInlineValue ? word.substr(equals + 1) : words[++index];
    } else if (word.starts_with("--")) {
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
