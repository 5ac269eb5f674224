#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

// "file://" URLs as the workspace takes them: every byte outside the unreserved set and "/" is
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

// The path of a "file://" URL with its percent escapes decoded; absent for any other URL or a
// malformed escape.
inline std::optional<std::string> pathFromFileURL(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  auto hexValue = [](char digit) -> int {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
  };
  std::string path;
  for (std::size_t index = kScheme.size(); index < url.size(); ++index) {
    if (url[index] != '%') {
      path += url[index];
      continue;
    }
    if (index + 2 >= url.size()) return std::nullopt;
    int high = hexValue(url[index + 1]);
    int low = hexValue(url[index + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    index += 2;
  }
  return path;
}

}  // namespace wrenfold
