#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

// One product's entry in the maker's release manifest.
struct ReleaseInfo {
  std::string version;
  std::string notes;
  std::string downloadURL;
  std::optional<std::string> pageURL;
  // The release archive's SHA-256 as 64 hexadecimal digits; a download that does not match it
  // is not installed. Entries without it are installed unchecked.
  std::optional<std::string> sha256;
  friend bool operator==(const ReleaseInfo&, const ReleaseInfo&) = default;
};

struct ReleaseManifest {
  std::optional<std::string> updatedAt;
  std::map<std::string, ReleaseInfo> products;
};

// The manifest document, decoded strictly: a required key that is missing, or any key of the
// wrong type, in any product's entry, rejects the whole document. Unknown keys are ignored; a
// null optional key counts as absent.
std::optional<ReleaseManifest> decodeVersionsManifest(std::string_view text);

}  // namespace wrenfold
