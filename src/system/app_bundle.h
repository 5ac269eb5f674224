#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

// The outermost application bundle on the path: for an application nested inside another's
// bundle, the enclosing one. Absent for an absent path and for one that passes through no
// component ending in ".app" (compared without regard to case).
std::optional<std::string> resolveTopLevelAppBundleURL(const std::optional<std::string>& path);

// Whether `path` is `place` itself or lies inside it. Whole components are compared, so
// "/Applications/Kempt.app Beta.app" is not inside "/Applications/Kempt.app".
bool isSameOrInside(std::string_view path, std::string_view place);

// The last component of a path: "Kempt.app" for "/Applications/Kempt.app".
std::string lastPathComponent(std::string_view path);

// A file name without its extension: "Kempt" for "Kempt.app". A name whose only dot leads it
// (".plist") has no extension.
std::string deletingPathExtension(std::string_view name);

// The extension of a file name without its dot, or empty text.
std::string pathExtension(std::string_view name);

}  // namespace wrenfold
