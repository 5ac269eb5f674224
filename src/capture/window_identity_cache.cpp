#include "capture/window_identity_cache.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "model/item_key.h"
#include "model/json_fields.h"
#include "model/json_text.h"

namespace wrenfold {
namespace {

using nlohmann::json;

template <typename Int>
std::optional<Int> integerValue(const json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
      return std::nullopt;
    }
    return static_cast<Int>(number);
  }
  return std::nullopt;
}

std::optional<CachedWindowIdentity> identityFromJson(const json& object) {
  if (!object.is_object()) return std::nullopt;
  auto pid = integerValue<std::int32_t>(memberOrNull(object, "pid"));
  auto id = asString(memberOrNull(object, "id"));
  auto bundleId = asString(memberOrNull(object, "bundleId"));
  auto appName = asString(memberOrNull(object, "appName"));
  auto itemTitle = asString(memberOrNull(object, "itemTitle"));
  auto itemDescription = asString(memberOrNull(object, "itemDescription"));
  if (!pid || !id || !bundleId || !appName || !itemTitle || !itemDescription) return std::nullopt;

  CachedWindowIdentity identity{*id, *pid, *bundleId, *appName, *itemTitle, *itemDescription, {}};
  const json& ccKey = memberOrNull(object, "ccKey");
  if (!ccKey.is_null()) {
    identity.ccKey = asString(ccKey);
    if (!identity.ccKey) return std::nullopt;
  }
  return identity;
}

json identityToJson(const CachedWindowIdentity& identity) {
  json object = {{"id", identity.id},
                 {"pid", identity.pid},
                 {"bundleId", identity.bundleId},
                 {"appName", identity.appName},
                 {"itemTitle", identity.itemTitle},
                 {"itemDescription", identity.itemDescription}};
  if (identity.ccKey) object["ccKey"] = *identity.ccKey;
  return object;
}

}  // namespace

std::optional<WindowIdentityMap> decodeWindowIdentityMap(std::string_view text) {
  json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_array() || document.size() % 2 != 0) return std::nullopt;

  WindowIdentityMap map;
  for (std::size_t index = 0; index < document.size(); index += 2) {
    auto windowNumber = integerValue<std::uint32_t>(document[index]);
    auto identity = identityFromJson(document[index + 1]);
    if (!windowNumber || !identity) return std::nullopt;
    map.insert_or_assign(*windowNumber, std::move(*identity));
  }
  return map;
}

std::string encodeWindowIdentityMap(const WindowIdentityMap& map) {
  json document = json::array();
  for (const auto& [windowNumber, identity] : map) {
    document.push_back(windowNumber);
    document.push_back(identityToJson(identity));
  }
  return toCompactJson(document);
}

WindowIdentityMap keepRestorableIdentities(WindowIdentityMap map) {
  std::erase_if(map, [](const auto& entry) {
    const CachedWindowIdentity& identity = entry.second;
    if (identity.bundleId == kControlCenterBundleId) return false;
    if (identity.ccKey) return true;
    return identity.id.starts_with(kControlCenterKeyPrefix);
  });
  return map;
}

}  // namespace wrenfold
