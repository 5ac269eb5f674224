#pragma once

#include <optional>
#include <string>

namespace wrenfold {

// An application or Control Center module that the user could put into the menu bar.
struct AddableMenuBarCandidate {
  std::string id;
  std::string title;
  std::string subtitle;
  std::string category;
  std::string symbol;
  std::optional<std::string> appPath;
  std::optional<std::string> controlCenterKey;
  bool isCurrentlyActive = false;

  friend bool operator==(const AddableMenuBarCandidate&, const AddableMenuBarCandidate&) = default;
};

}  // namespace wrenfold
