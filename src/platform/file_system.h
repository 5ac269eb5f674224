#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/property_list.h"

namespace wrenfold {

// Far larger than any file the program reads whole: configuration, property lists, icons.
inline constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{64} << 20;

// The Mac's files, addressed by absolute Mac paths ("/Users/ivarrow/Library/LaunchAgents/…").
// Called on the main thread only; every call blocks on the disk. A path that is not absolute
// names nothing: queries answer false or absent and changes fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Both exist on every Mac and never fail; downloads and unpacked updates go to the second.
  [[nodiscard]] virtual std::string homeDirectory() = 0;
  [[nodiscard]] virtual std::string temporaryDirectory() = 0;
  // A dangling symbolic link does not exist.
  [[nodiscard]] virtual bool fileExists(const std::string& path) = 0;
  // Follows a symbolic link, as the Mac's own query does.
  [[nodiscard]] virtual bool isDirectory(const std::string& path) = 0;
  // The item itself is a link, whatever it points to (or whether that exists).
  [[nodiscard]] virtual bool isSymbolicLink(const std::string& path) = 0;
  // Makes the folder and its parents; whether it stands there afterwards.
  virtual bool createDirectories(const std::string& path) = 0;
  // Full paths of the entries, dot files included, in no particular order; absent when the
  // directory cannot be read.
  [[nodiscard]] virtual std::optional<std::vector<std::string>> contentsOfDirectory(
      const std::string& path) = 0;
  // Absent for anything but a regular file (a folder, a FIFO that would block), for a file
  // larger than kLargestReadableFile, and when it cannot be read.
  [[nodiscard]] virtual std::optional<std::string> readFile(const std::string& path) = 0;
  // The bytes a file holds, or for a folder those of every file inside it at any depth; links
  // count for nothing and are not followed, a link at the path included. Absent when nothing is
  // there or a folder cannot be read whole.
  [[nodiscard]] virtual std::optional<std::uintmax_t> totalSize(const std::string& path) = 0;
  // Replaces the file whole: a reader sees the old content or the new one, never a mix. False,
  // the old file untouched, when it cannot be written (a missing folder, a full disk).
  virtual bool writeFileAtomically(const std::string& path, const std::string& bytes) = 0;
  // Gives the item the path `to`; fails, changing nothing, when anything stands there already.
  virtual bool renameItem(const std::string& from, const std::string& to) = 0;
  // Deletes one of the program's own files (never a folder); false when it stays.
  virtual bool removeFile(const std::string& path) = 0;
  // Moves the item (a link itself, not its target) into the user's Trash, under another name
  // when its own is taken there; the path it landed at, or absent, the item left in place, when
  // it cannot be moved (no permission, nothing there).
  virtual std::optional<std::string> trashItem(const std::string& path) = 0;
  // An XML or binary property list whose top level is a dictionary; absent otherwise.
  [[nodiscard]] virtual std::optional<PropertyList::Dictionary> readPropertyListDictionary(
      const std::string& path) = 0;
};

}  // namespace wrenfold
