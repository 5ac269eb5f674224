#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

// Who a status-item window was the last time Accessibility could tell.
struct CachedWindowIdentity {
  std::string id;
  std::int32_t pid = 0;
  std::string bundleId;
  std::string appName;
  std::string itemTitle;
  std::string itemDescription;
  std::optional<std::string> ccKey;

  friend bool operator==(const CachedWindowIdentity&, const CachedWindowIdentity&) = default;
};

using WindowIdentityMap = std::map<std::uint32_t, CachedWindowIdentity>;

// The window map file: a JSON array alternating a window number and its identity object.
// Absent when any part of the file does not decode: one bad entry spoils the whole file.
std::optional<WindowIdentityMap> decodeWindowIdentityMap(std::string_view json);
std::string encodeWindowIdentityMap(const WindowIdentityMap& map);

// Drops identities that can no longer be trusted after a restart: module keys outside Control
// Center, and application entries that claim a Control Center key.
WindowIdentityMap keepRestorableIdentities(WindowIdentityMap map);

}  // namespace wrenfold
