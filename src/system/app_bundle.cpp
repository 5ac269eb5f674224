#include "system/app_bundle.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "base/mac_paths.h"

namespace wrenfold {
std::optional<std::string> resolveTopLevelAppBundleURL(const std::optional<std::string>& path) {
  if (!path) {
    return std::nullopt;
  }
  std::string built;
  std::size_t start = 0;
  while (start < path->size()) {
    const std::size_t end = std::min(path->find('/', start), path->size());
    const std::string_view component = std::string_view(*path).substr(start, end - start);
    start = end + 1;
    if (component.empty()) {
      continue;
    }
    built += '/';
    built += component;
    if (asciiLowercased(component).ends_with(".app")) {
      return built;
    }
  }
  return std::nullopt;
}

}  // namespace wrenfold
