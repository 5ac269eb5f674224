#include "system/login_item_removal.h"

namespace wrenfold {
namespace {

std::string appleScriptStringLiteral(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      literal += '\\';
    }
    literal += c;
  }
  return literal + '"';
}

}  // namespace

std::string loginItemDeleteScript(std::string_view loginItemName, std::string_view appName) {
  return "tell application \"System Events\" to delete (every login item whose name is " +
         appleScriptStringLiteral(loginItemName) + " or name is " +
         appleScriptStringLiteral(appName) + ")";
}

void deleteLoginItems(ExternalTools& tools, std::string_view loginItemName,
                      std::string_view appName) {
  tools.runAndWait("/usr/bin/osascript", {"-e", loginItemDeleteScript(loginItemName, appName)});
}

}  // namespace wrenfold
