#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/application_main.h"
#include "app/check_updates_command.h"
#include "app/cli.h"
#include "app/screenshot_command.h"

// A command word runs the command line; no words, or only options such as "--open-window",
// start the application with its windows.
int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  const std::string dataDirectory = wrenfold::defaultDataDirectory();
  const bool startsApplication = words.empty() || (words.front().starts_with("--") &&
                                                   words.front() != "--help");
  if (startsApplication) return wrenfold::runApplication(argc, argv, dataDirectory);
  wrenfold::CliContext context{dataDirectory, std::cout, std::cerr,
                               ::isatty(STDIN_FILENO) ? &std::cin : nullptr};
  return wrenfold::runCommandLine(words, context, {wrenfold::kScreenshotCommand, wrenfold::kCheckUpdatesCommand});
}
