#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/windowed_commands.h"
#include "app/windowed_part.h"
#include "cli/cli.h"
#include "cli/control_escaping_buffer.h"
#include "update/update_checker.h"

namespace {

// The options the application with its windows takes; any other word goes to the command line.
bool isApplicationOption(const std::string& word) { return word == "--open-window"; }

}  // namespace

// A command word runs the command line; no words, or only the application's options, start the
// application with its windows.
int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{"--version"}) {
    std::cout << "wrenfold " << wrenfold::kDefaultCurrentVersion << '\n';
    return 0;
  }
  const std::string dataDirectory = wrenfold::defaultDataDirectory();
  if (std::ranges::all_of(words, isApplicationOption)) {
    return wrenfold::runApplicationInWindowedPart(argc, argv, dataDirectory);
  }
  const std::string& first = *std::ranges::find_if_not(words, isApplicationOption);
  if (first.starts_with("--") && first != "--help") {
    std::cerr << "wrenfold: unknown option '" << first << "' (wrenfold help lists the commands)\n";
    return wrenfold::kExitUsage;
  }
  const wrenfold::EscapedStream escapedOut(std::cout);
  const wrenfold::EscapedStream escapedErr(std::cerr);
  wrenfold::CliContext context{dataDirectory, std::cout, std::cerr,
                               ::isatty(STDIN_FILENO) ? &std::cin : nullptr};
  return wrenfold::runCommandLine(
      words, context,
      {wrenfold::screenshotCommand(wrenfold::runScreenshotInWindowedPart),
       wrenfold::checkUpdatesCommand(wrenfold::runCheckUpdatesInWindowedPart)});
}
