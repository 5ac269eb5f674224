#include "system/uninstall_journal.h"

#include <nlohmann/json.hpp>

#include "base/ascii_case.h"
#include "model/json_fields.h"
#include "system/app_bundle.h"

namespace wrenfold {

using nlohmann::json;

std::string encodePendingUninstall(const PendingUninstall& pending) {
  return json{{"itemId", pending.itemId},
              {"bundleId", pending.bundleId},
              {"appName", pending.appName},
              {"bundlePath", pending.bundlePath}}
      .dump(2, ' ', false, json::error_handler_t::replace);
}

std::optional<PendingUninstall> decodePendingUninstall(std::string_view text) {
  json document;
  try {
    document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  } catch (const json::exception&) {
    return std::nullopt;
  }
  auto itemId = asString(memberOrNull(document, "itemId"));
  auto bundleId = asString(memberOrNull(document, "bundleId"));
  auto appName = asString(memberOrNull(document, "appName"));
  auto bundlePath = asString(memberOrNull(document, "bundlePath"));
  if (!itemId || !bundleId || !appName || !bundlePath ||
      resolveTopLevelAppBundleURL(*bundlePath) != *bundlePath) {
    return std::nullopt;
  }
  return PendingUninstall{std::move(*itemId), std::move(*bundleId), std::move(*appName),
                          std::move(*bundlePath)};
}

MenuBarItemFields pendingItem(const PendingUninstall& pending) {
  MenuBarItemFields item;
  item.id = pending.itemId;
  item.bundleId = pending.bundleId;
  item.appName = pending.appName;
  return item;
}

bool namesPendingUninstall(const PendingUninstall& pending, std::string_view word) {
  const std::string part = asciiLowercased(word);
  if (part.empty()) return false;
  const std::string bundleName = deletingPathExtension(lastPathComponent(pending.bundlePath));
  for (const std::string* name :
       {&pending.itemId, &pending.bundleId, &pending.appName, &bundleName}) {
    if (asciiLowercased(*name).find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace wrenfold
