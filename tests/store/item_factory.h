#pragma once

#include <optional>
#include <string>

#include "model/item_record.h"

namespace wrenfold::testing {

// A record with just what ordering and hiding look at; the rest stays at its defaults.
struct ItemSpec {
  std::string id;
  double x = 0;
  double width = 24;
  std::string bundleId;
  std::optional<std::string> ccKey;
  bool behindNotch = false;
  bool ownAppDefault = false;
  std::string appName;
};

inline MenuBarItemRecord makeItem(ItemSpec spec) {
  MenuBarItemFields fields;
  fields.id = spec.id;
  fields.x = spec.x;
  fields.width = spec.width;
  fields.height = 24;
  fields.bundleId = spec.bundleId.empty() ? spec.id.substr(0, spec.id.find("::")) : spec.bundleId;
  fields.appName = spec.appName;
  fields.controlCenterDefaultsKey = spec.ccKey;
  fields.isSystemControlCenter = spec.ccKey.has_value();
  fields.isBehindNotchOrOffscreen = spec.behindNotch;
  fields.isOwnAppDefault = spec.ownAppDefault;
  return MenuBarItemRecord(std::move(fields));
}

inline MenuBarItemRecord makeModule(const std::string& moduleKey, double x, double width = 24) {
  return makeItem({.id = "com.apple.controlcenter::" + moduleKey,
                   .x = x,
                   .width = width,
                   .bundleId = "com.apple.controlcenter",
                   .ccKey = moduleKey});
}

}  // namespace wrenfold::testing
