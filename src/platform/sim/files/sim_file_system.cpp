#include "platform/sim/files/sim_file_system.h"

#include <fcntl.h>
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/sim/files/atomic_write.h"
#include "platform/sim/files/property_list_codec.h"
#include "platform/sim/files/trash_move.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;

std::string validUserName(std::string userName) {
  if (userName.empty() || userName == "." || userName == ".." ||
      userName.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    throw std::invalid_argument("a user name must be one path component: " + userName);
  }
  return userName;
}

// The host location of an item that can be replaced or moved. "/" is refused: the root cannot
// move, and anything written "beside" it would land outside the simulated Mac.
std::optional<fs::path> movableItem(const MacRoot& root, const std::optional<std::string>& path,
                                    FinalLink finalLink) {
  if (!path || *path == "/") {
    return std::nullopt;
  }
  return root.toHost(*path, finalLink);
}

}  // namespace

SimFileSystem::SimFileSystem(fs::path root, std::string userName, TrashObserver trashed,
                             TrashGuard mayTrash, WriteGuard mayWrite)
    : root_(std::move(root)),
      home_("/Users/" + validUserName(std::move(userName))),
      trashed_(std::move(trashed)),
      mayTrash_(std::move(mayTrash)),
      mayWrite_(std::move(mayWrite)) {}

std::string SimFileSystem::homeDirectory() { return ensureDirectory(home_); }

std::string SimFileSystem::temporaryDirectory() { return ensureDirectory("/private/tmp"); }

std::string SimFileSystem::ensureDirectory(const std::string& path) {
  createDirectories(path);
  return path;
}

bool SimFileSystem::fileExists(const std::string& path) {
  const auto host = root_.toHost(path);
  std::error_code error;
  return host && fs::exists(*host, error);
}

bool SimFileSystem::isDirectory(const std::string& path) {
  const auto host = root_.toHost(path);
  std::error_code error;
  return host && fs::is_directory(*host, error);
}

bool SimFileSystem::isSymbolicLink(const std::string& path) {
  const auto host = root_.toHost(path, FinalLink::keep);
  std::error_code error;
  return host && fs::is_symlink(fs::symlink_status(*host, error));
}

bool SimFileSystem::createDirectories(const std::string& path) {
  const auto host = root_.toHost(path);
  if (!host) {
    return false;
  }
  std::error_code error;
  // A full disk still has the folders that are there already.
  if (mayWrite_ && !mayWrite_()) return fs::is_directory(*host, error);
  fs::create_directories(*host, error);
  return !error && fs::is_directory(*host, error);
}

std::optional<std::vector<std::string>> SimFileSystem::contentsOfDirectory(
    const std::string& path) {
  const auto directory = normalizeMacPath(path);
  const auto host = directory ? root_.toHost(*directory) : std::nullopt;
  if (!host) {
    return std::nullopt;
  }
  const std::string prefix = *directory == "/" ? "" : *directory;
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::directory_iterator it(*host, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(prefix + "/" + it->path().filename().string());
  }
  if (error) {
    return std::nullopt;
  }
  return entries;
}

std::optional<std::string> SimFileSystem::readFile(const std::string& path) {
  const auto host = root_.toHost(path);
  std::error_code error;
  if (!host || !fs::is_regular_file(*host, error) ||
      fs::file_size(*host, error) > kLargestReadableFile || error) {
    return std::nullopt;
  }
  std::ifstream in(*host, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that grew past the limit while it was read, or failed part of the way, is not read.
  if (in.bad() || bytes.size() > kLargestReadableFile) return std::nullopt;
  return bytes;
}

std::optional<std::uintmax_t> SimFileSystem::totalSize(const std::string& path) {
  const auto host = root_.toHost(path, FinalLink::keep);
  std::error_code error;
  const fs::file_status status = host ? fs::symlink_status(*host, error) : fs::file_status{};
  if (!host || !fs::exists(status)) return std::nullopt;
  if (fs::is_regular_file(status)) {
    const std::uintmax_t bytes = fs::file_size(*host, error);
    return error ? std::nullopt : std::optional(bytes);
  }
  if (!fs::is_directory(status)) return 0;
  std::uintmax_t bytes = 0;
  for (fs::recursive_directory_iterator it(*host, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_symlink(error) && it->is_regular_file(error)) bytes += it->file_size(error);
  }
  return error ? std::nullopt : std::optional(bytes);
}

bool SimFileSystem::writeFileAtomically(const std::string& path, const std::string& bytes) {
  // The rename replaces a symbolic link at the path itself, as an atomic save on a Mac does.
  if (mayWrite_ && !mayWrite_()) return false;
  const auto host = movableItem(root_, normalizeMacPath(path), FinalLink::keep);
  return host && sim::writeFileAtomically(*host, bytes);
}

bool SimFileSystem::renameItem(const std::string& from, const std::string& to) {
  if (mayWrite_ && !mayWrite_()) return false;
  const auto source = movableItem(root_, normalizeMacPath(from), FinalLink::keep);
  const auto target = movableItem(root_, normalizeMacPath(to), FinalLink::keep);
  // The kernel refuses to replace an existing item, so no check can race the rename.
  return source && target &&
         ::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0;
}

bool SimFileSystem::removeFile(const std::string& path) {
  if (mayWrite_ && !mayWrite_()) return false;
  const auto host = movableItem(root_, normalizeMacPath(path), FinalLink::keep);
  std::error_code error;
  return host && !fs::is_directory(fs::symlink_status(*host, error)) && fs::remove(*host, error);
}

std::optional<std::string> SimFileSystem::trashItem(const std::string& path) {
  const auto item = normalizeMacPath(path);
  const auto host = movableItem(root_, item, FinalLink::keep);
  std::error_code error;
  if (!host || !fs::exists(fs::symlink_status(*host, error)) ||
      (mayTrash_ && !mayTrash_(*item, *host))) {
    return std::nullopt;
  }
  const std::string trash = home_ + "/.Trash";
  const auto hostTrash = createDirectories(trash) ? root_.toHost(trash) : std::nullopt;
  const auto name = hostTrash ? moveIntoTrash(*host, *hostTrash) : std::nullopt;
  if (!name) {
    return std::nullopt;
  }
  const std::string landed = trash + "/" + *name;
  if (trashed_) {
    trashed_(*item, landed);
  }
  return landed;
}

std::optional<PropertyList::Dictionary> SimFileSystem::readPropertyListDictionary(
    const std::string& path) {
  const auto bytes = readFile(path);
  auto list = bytes ? decodePropertyList(*bytes) : std::nullopt;
  auto* dictionary = list ? std::get_if<PropertyList::Dictionary>(&list->value) : nullptr;
  if (dictionary == nullptr) {
    return std::nullopt;
  }
  return std::move(*dictionary);
}

}  // namespace wrenfold::sim
