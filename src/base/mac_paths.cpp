#include "base/mac_paths.h"

namespace wrenfold {
namespace {

// The dot before the extension, or npos when the name has none.
std::size_t extensionDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

bool isSameOrInside(std::string_view path, std::string_view place) {
  if (place.ends_with('/')) {
    return path.starts_with(place);
  }
  return path == place || (path.starts_with(place) && path[place.size()] == '/');
}

std::string lastPathComponent(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) {
    path.remove_suffix(1);
  }
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos || path.size() == 1 ? path
                                                                         : path.substr(slash + 1));
}

std::string deletingPathExtension(std::string_view name) {
  return std::string(name.substr(0, extensionDot(name)));
}

std::string pathExtension(std::string_view name) {
  const std::size_t dot = extensionDot(name);
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

}  // namespace wrenfold
