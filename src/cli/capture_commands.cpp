#include "cli/capture_commands.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_session.h"
#include "cli/item_json.h"
#include "cli/text_columns.h"
#include "model/item_labels.h"
#include "store/counts_line.h"
#include "store/hidden_rules.h"

namespace wrenfold {
namespace {

using nlohmann::json;

json idsOf(ItemListView items) {
  json ids = json::array();
  for (const MenuBarItemRecord& item : items) ids.push_back(item->id);
  return ids;
}

std::string flagsOf(const WrenfoldStore& store, const MenuBarItemRecord& item) {
  std::string flags;
  auto add = [&](bool set, const char* name) {
    if (!set) return;
    if (!flags.empty()) flags += ",";
    flags += name;
  };
  add(isFixedRightSystemItem(item), "fixed");
  add(store.isHiddenInTarget(item), "hidden");
  add(item->isBehindNotchOrOffscreen, "behind-notch");
  add(store.isPinned(item), "pinned");
  add(store.isItemMoved(item), "moved");
  return flags;
}

void printItemTable(std::ostream& out, const WrenfoldStore& store) {
  out << std::left << std::setw(5) << "slot" << std::setw(42) << "key" << std::setw(40) << "label"
      << std::setw(22) << "application" << std::right << std::setw(8) << "x" << std::setw(7)
      << "width"
      << "  flags\n";
  for (const MenuBarItemRecord& item : store.items()) {
    int slot = slotOnBar(store, item);
    out << paddedColumn(slot > 0 ? std::to_string(slot) : "-", 5) << paddedColumn(item->id, 42)
        << paddedColumn(displayLabel(item), 40) << paddedColumn(item->appName, 22) << std::right
        << std::fixed << std::setprecision(1) << std::setw(8) << item->x << std::setw(7)
        << item->width << "  " << flagsOf(store, item) << '\n';
  }
}

}  // namespace

int runStatusCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  if (session.wantsJson()) {
    json items = json::array();
    for (const MenuBarItemRecord& item : store.items()) items.push_back(itemToJson(store, item));
    json document = {{"items", items},
                     {"onBarRightToLeft", idsOf(store.onBarRightToLeftItems())},
                     {"hiddenFromBar", idsOf(store.hiddenFromBarItems())},
                     {"behindNotch", idsOf(store.behindNotchItems())},
                     {"savedPixels", store.savedWidthPoints()},
                     {"activePresetId", store.activePreset().id},
                     {"statusMessage", store.statusMessage()}};
    session.out() << document.dump(2) << '\n';
    return 0;
  }
  printItemTable(session.out(), store);
  session.out() << '\n'
                << countsLine(store) << " · " << store.savedWidthPoints() << " pt saved · preset "
                << store.activePreset().id << '\n';
  return 0;
}

int runScanCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  store.recaptureMenuBar();
  if (session.wantsJson()) {
    session.out()
        << json{{"statusMessage", store.statusMessage()}, {"itemCount", store.items().size()}}.dump(
               2)
        << '\n';
  } else {
    session.out() << store.statusMessage() << '\n';
  }
  return 0;
}

int runCandidatesCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  json candidates = json::array();
  for (const AddableMenuBarCandidate& candidate : store.addableCandidates()) {
    if (!session.wantsJson()) {
      session.out() << (candidate.isCurrentlyActive ? "● " : "○ ") << candidate.id << "  "
                    << candidate.title << "  (" << candidate.category << ")\n";
      continue;
    }
    candidates.push_back(
        {{"id", candidate.id},
         {"title", candidate.title},
         {"subtitle", candidate.subtitle},
         {"category", candidate.category},
         {"symbol", candidate.symbol},
         {"appPath", candidate.appPath ? json(*candidate.appPath) : json(nullptr)},
         {"controlCenterKey",
          candidate.controlCenterKey ? json(*candidate.controlCenterKey) : json(nullptr)},
         {"isCurrentlyActive", candidate.isCurrentlyActive}});
  }
  if (session.wantsJson()) session.out() << json{{"candidates", candidates}}.dump(2) << '\n';
  return 0;
}

}  // namespace wrenfold
