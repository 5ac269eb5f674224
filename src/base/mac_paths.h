#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// Mac paths as text: absolute, "/"-separated, compared byte for byte.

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
