#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold::sim {

// "/a//b/./c/../d" becomes "/a/b/d". Absent for a path that is not absolute, that holds a NUL,
// or whose ".." would climb above "/": such a path names nothing on the simulated Mac.
std::optional<std::string> normalizeMacPath(std::string_view path);

// Whether the last component of a path is followed when it is a symbolic link (reading through
// a link) or taken as it is (moving or replacing the link itself).
enum class FinalLink { follow, keep };

// The Mac's "/" on this machine's disk. Every Mac path is mapped through here so that nothing,
// neither "..", nor a symbolic link with an absolute or climbing target, leads out of it.
class MacRoot {
 public:
  explicit MacRoot(std::filesystem::path hostRoot);

  const std::filesystem::path& hostRoot() const { return hostRoot_; }

  // Where a Mac path lies on this machine. Symbolic links on the way are resolved as the Mac
  // would see them: an absolute target starts again at the Mac's "/", a relative one at the
  // link's directory. Absent when the path is refused or a link climbs out or loops.
  std::optional<std::filesystem::path> toHost(std::string_view macPath,
                                              FinalLink finalLink = FinalLink::follow) const;

 private:
  std::filesystem::path hostRoot_;
};

}  // namespace wrenfold::sim
