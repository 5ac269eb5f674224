#include "app/windowed_part_entry.h"

#include "app/application_main.h"
#include "app/check_updates_command.h"
#include "app/screenshot_command.h"

// The entry points of the windowed part's library; every other symbol of it stays inside.
#define WRENFOLD_ENTRY extern "C" __attribute__((visibility("default")))

WRENFOLD_ENTRY int wrenfold_run_application(int argc, char** argv, const char* dataDirectory) {
  return wrenfold::runApplication(argc, argv, dataDirectory);
}

WRENFOLD_ENTRY int wrenfold_run_screenshot(wrenfold::CliSession* session) {
  return wrenfold::runScreenshotCommand(*session);
}

WRENFOLD_ENTRY int wrenfold_run_check_updates(wrenfold::CliSession* session) {
  return wrenfold::runCheckUpdatesCommand(*session);
}
