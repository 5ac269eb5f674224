#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/sim/files/mac_root.h"

namespace wrenfold::sim {

// The Mac's files, kept in a real directory of this machine that stands for the Mac's "/".
// A Mac path that is not absolute, or that would lead out of that directory, names nothing:
// queries answer false or absent, changes fail.
class SimFileSystem final : public FileSystem {
 public:
  // Told the normalised Mac path of each item moved to the Trash and where it landed.
  using TrashObserver = std::function<void(const std::string& from, const std::string& to)>;
  // Asked before an item is moved to the Trash, with its normalised Mac path and where it lies on
  // this machine (links on the way resolved): whether the program may move it. Without a guard
  // every item may be moved.
  using TrashGuard =
      std::function<bool(const std::string& path, const std::filesystem::path& hostPath)>;
  // Asked before a file or folder is written: false stands for a full disk. Without a guard the
  // disk always has room.
  using WriteGuard = std::function<bool()>;

  // The home is "/Users/<userName>"; the user name must be one path component, or this throws
  // std::invalid_argument.
  SimFileSystem(std::filesystem::path root, std::string userName, TrashObserver trashed = {},
                TrashGuard mayTrash = {}, WriteGuard mayWrite = {});

  const MacRoot& root() const { return root_; }

  // Both directories exist on a Mac from the start; here they are made when first asked for.
  std::string homeDirectory() override;
  std::string temporaryDirectory() override;

  bool fileExists(const std::string& path) override;
  bool isDirectory(const std::string& path) override;
  bool isSymbolicLink(const std::string& path) override;
  bool createDirectories(const std::string& path) override;
  std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) override;
  std::optional<std::uintmax_t> totalSize(const std::string& path) override;
  bool writeFileAtomically(const std::string& path, const std::string& bytes) override;
  // A symbolic link is renamed itself, not its target.
  bool renameItem(const std::string& from, const std::string& to) override;
  bool removeFile(const std::string& path) override;
  // Into "/Users/<userName>/.Trash", made on demand, numbering the name as the Finder does when
  // it is taken there. A symbolic link is moved itself, not its target.
  std::optional<std::string> trashItem(const std::string& path) override;
  std::optional<PropertyList::Dictionary> readPropertyListDictionary(
      const std::string& path) override;

 private:
  std::string ensureDirectory(const std::string& path);

  MacRoot root_;
  std::string home_;
  TrashObserver trashed_;
  TrashGuard mayTrash_;
  WriteGuard mayWrite_;
};

}  // namespace wrenfold::sim
