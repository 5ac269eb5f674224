#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/mac_paths.h"

namespace wrenfold {

// The outermost application bundle on the path: for an application nested inside another's
// bundle, the enclosing one. Absent for an absent path and for one that passes through no
// component ending in ".app" (compared without regard to case).
std::optional<std::string> resolveTopLevelAppBundleURL(const std::optional<std::string>& path);

}  // namespace wrenfold
