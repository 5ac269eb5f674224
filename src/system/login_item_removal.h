#pragma once

#include <string>
#include <string_view>

#include "platform/external_tools.h"

namespace wrenfold {

// The AppleScript that deletes every login item named either way. Each name is written as a
// string literal with its backslashes and double quotes escaped, so no name can end the literal
// early and leave script of its own behind.
std::string loginItemDeleteScript(std::string_view loginItemName, std::string_view appName);

// Runs the script with "osascript -e" and waits; its outcome is not looked at, since having no
// such login item is not a failure.
void deleteLoginItems(ExternalTools& tools, std::string_view loginItemName,
                      std::string_view appName);

}  // namespace wrenfold
