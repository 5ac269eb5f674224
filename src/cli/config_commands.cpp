#include "cli/config_commands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_session.h"
#include "store/preset_views.h"

namespace wrenfold {
namespace {

using nlohmann::json;

json presetSummary(const MenuBarPreset& preset, bool active, bool favorite) {
  json summary = presetToJson(preset);
  summary["active"] = active;
  summary["favorite"] = favorite;
  return summary;
}

void printPresetLine(std::ostream& out, const MenuBarPreset& preset, bool active, bool favorite) {
  out << (active ? "* " : "  ") << (favorite ? "★ " : "  ") << preset.id << "  " << preset.name
      << "  [" << preset.badge << "]  " << preset.category << '\n';
}

void printList(std::ostream& out, const char* label, const std::vector<std::string>& entries) {
  out << label << " (" << entries.size() << "):";
  for (const std::string& entry : entries) out << ' ' << entry;
  out << '\n';
}

}  // namespace

int runPresetsCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  const std::string activeId = store.activePreset().id;
  json presets = json::array();
  for (const MenuBarPreset& preset : allPresets(store.config())) {
    bool active = preset.id == activeId;
    bool favorite = isFavoritePreset(store.config(), preset);
    if (session.wantsJson()) {
      presets.push_back(presetSummary(preset, active, favorite));
    } else {
      printPresetLine(session.out(), preset, active, favorite);
    }
  }
  if (session.wantsJson()) {
    session.out() << json{{"activePresetId", activeId}, {"presets", presets}}.dump(2) << '\n';
  } else {
    session.out() << "\n* active   ★ favourite\n";
  }
  return 0;
}

int runConfigCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  const WrenfoldConfig& config = store.config();
  if (session.wantsJson()) {
    json document = {{"path", store.configURL()},
                     {"config", json::parse(encodeWrenfoldConfig(config))}};
    session.out() << document.dump(2) << '\n';
    return 0;
  }
  std::ostream& out = session.out();
  out << "Configuration: " << store.configURL() << '\n'
      << "Schema version: " << config.schemaVersion << '\n'
      << "Active preset: " << config.activePresetId << '\n';
  printList(out, "Favourite presets", config.favoritePresetIds);
  printList(out, "Pinned keys", config.pinnedKeys);
  printList(out, "Ordered keys", config.orderedKeys);
  printList(out, "Hidden keys", config.hiddenKeys);
  out << "Customized presets: " << config.presetCustomOrders.size() << " orders, "
      << config.presetCustomHidden.size() << " hidden sets\n"
      << "Custom presets: " << config.customPresets.size() << '\n'
      << "Floating bar: " << (config.showFloatingBar ? "on" : "off")
      << ", apply on drop: " << (config.autoApplyOnDrop ? "on" : "off") << '\n';
  return 0;
}

}  // namespace wrenfold
