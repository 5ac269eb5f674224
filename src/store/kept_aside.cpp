#include "store/kept_aside.h"

#include <functional>

namespace wrenfold {
namespace {

constexpr int kMostNumberedNames = 100;

// The first free name of the series that `place` accepts.
std::optional<std::string> keepAt(const Platform& platform, const std::string& path,
                                  const std::function<bool(const std::string&)>& place) {
  const std::string stamp =
      platform.dateFormatting->format(platform.clock->now(), "yyyyMMdd-HHmmss");
  const std::string base = path + ".unreadable-" + stamp;
  for (int number = 1; number <= kMostNumberedNames; ++number) {
    const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
    if (!platform.files->fileExists(name) && place(name)) return name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> moveUnreadableFileAside(const Platform& platform,
                                                   const std::string& path) {
  return keepAt(platform, path,
                [&](const std::string& name) { return platform.files->renameItem(path, name); });
}

std::optional<std::string> copyFileAside(const Platform& platform, const std::string& path,
                                         const std::string& text) {
  return keepAt(platform, path, [&](const std::string& name) {
    return platform.files->writeFileAtomically(name, text);
  });
}

}  // namespace wrenfold
