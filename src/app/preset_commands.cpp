#include "app/preset_commands.h"

#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/cli.h"
#include "app/cli_session.h"
#include "model/ascii_case.h"

namespace wrenfold {
namespace {

// A preset named on the command line: its exact id, else the one preset whose name contains the
// words in any case. Anything else is reported with the candidates.
std::optional<MenuBarPreset> resolvePreset(CliSession& session, const std::string& wanted) {
  std::vector<MenuBarPreset> presets = session.store().allPresets();
  for (const MenuBarPreset& preset : presets) {
    if (preset.id == wanted) return preset;
  }
  std::vector<MenuBarPreset> matches;
  for (const MenuBarPreset& preset : presets) {
    if (containsIgnoringAsciiCase(preset.name, wanted)) matches.push_back(preset);
  }
  if (matches.size() == 1) return matches.front();
  session.err() << "wrenfold: " << (matches.empty() ? "no preset matches '" : "several presets match '")
                << wanted << "'" << (matches.empty() ? "; see wrenfold presets" : ":") << '\n';
  for (const MenuBarPreset& preset : matches) {
    session.err() << "  " << preset.id << "  " << preset.name << '\n';
  }
  return std::nullopt;
}

int reportStatus(CliSession& session) {
  const std::string& message = session.store().statusMessage();
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{"statusMessage", message},
                                    {"activePresetId", session.store().config().activePresetId}}
                         .dump(2)
                  << '\n';
  } else {
    session.out() << message << '\n';
  }
  return 0;
}

}  // namespace

int runSelectCommand(CliSession& session) {
  auto preset = resolvePreset(session, session.line().positional.front());
  if (!preset) return kExitUsage;
  session.store().selectPreset(*preset);
  return reportStatus(session);
}

int runFavoriteCommand(CliSession& session) {
  auto preset = resolvePreset(session, session.line().positional.front());
  if (!preset) return kExitUsage;
  session.store().toggleFavoritePreset(*preset);
  return reportStatus(session);
}

int runSavePresetCommand(CliSession& session) {
  const std::string& name = session.line().positional.front();
  const std::string category = session.line().option("--category").value_or("Custom");
  const std::string before = session.store().statusMessage();
  session.store().saveCurrentAsCustomPreset(name, category);
  if (session.store().statusMessage() == before) {
    session.err() << "wrenfold: a preset needs a name that is not only spaces\n";
    return kExitUsage;
  }
  return reportStatus(session);
}

}  // namespace wrenfold
