#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// A "file://" URL as the workspace takes it: every byte outside the unreserved set and "/" is
// percent-encoded, so names with spaces, quotes or non-ASCII letters survive the trip.
inline std::string fileURL(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char byte : path) {
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                 (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '_' ||
                 byte == '.' || byte == '~';
    if (plain) {
      url += static_cast<char>(byte);
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

}  // namespace wrenfold
