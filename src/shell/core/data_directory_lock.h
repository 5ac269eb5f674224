#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace wrenfold {

// Serializes what runs on one data directory, so that no edit is lost between a load and a
// save: a command holds the lock alone from before it reads anything until it has written
// everything; running copies of the application share it for as long as they run. Released
// when the holder goes.
class DataDirectoryLock {
 public:
  enum class Holder { command, application };

  // The lock, or why it could not be had: a command waits up to `patience` for another command,
  // but gives way at once to a running application; the application waits for a command.
  static std::variant<DataDirectoryLock, std::string> take(const std::filesystem::path& directory,
                                                           Holder holder,
                                                           std::chrono::milliseconds patience);

  DataDirectoryLock(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock& operator=(DataDirectoryLock&&) = delete;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  ~DataDirectoryLock();

 private:
  explicit DataDirectoryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

inline constexpr std::chrono::milliseconds kDataDirectoryLockPatience = std::chrono::seconds(60);

}  // namespace wrenfold
