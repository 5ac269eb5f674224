#include "platform/sim/files/file_url.h"

#include <cctype>
#include <string_view>

#include "base/ascii_case.h"
#include "platform/sim/files/mac_root.h"

namespace wrenfold::sim {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalHost = "localhost";

int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) {
      return std::nullopt;
    }
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

}  // namespace

std::optional<std::string> filePathOfURL(const std::string& url) {
  if (!equalsIgnoringAsciiCase(std::string_view(url).substr(0, kFileScheme.size()), kFileScheme)) {
    return std::nullopt;
  }
  std::string_view rest = std::string_view(url).substr(kFileScheme.size());
  if (rest.substr(0, kLocalHost.size()) == kLocalHost) {
    rest.remove_prefix(kLocalHost.size());
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  const auto path = percentDecoded(rest);
  return path ? normalizeMacPath(*path) : std::nullopt;
}

bool hasURLScheme(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == 0 || colon == std::string::npos ||
      !std::isalpha(static_cast<unsigned char>(text.front()))) {
    return false;
  }
  for (std::size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

}  // namespace wrenfold::sim
