#include "app/windowed_commands.h"

namespace wrenfold {

CommandSpec screenshotCommand(int (*run)(CliSession&)) {
  return CommandSpec{
      "screenshot",
      "screenshot DIR [--simulate-out-of-date]",
      "draw the studio, the simulated desktop and the floating bar to PNG files in DIR",
      1,
      {"--simulate-out-of-date"},
      run,
      {},
      1};
}

CommandSpec checkUpdatesCommand(int (*run)(CliSession&)) {
  return CommandSpec{"check-updates",
                     "check-updates [--simulate-out-of-date]",
                     "ask the maker's host whether a newer release exists",
                     0,
                     {"--simulate-out-of-date"},
                     run};
}

}  // namespace wrenfold
