#pragma once

#include <string_view>

namespace wrenfold {

// A URL in the strict sense: a scheme of a letter followed by letters, digits, "+", "-" or ".",
// a colon, then only the characters a URL may carry (no spaces, no controls, nothing outside
// ASCII) and "%" only before two hexadecimal digits.
bool isWellFormedURL(std::string_view text);

// A well-formed absolute http or https URL with a host and no user name. Update targets come
// from the network, so anything else (file URLs, other schemes) is refused before it reaches
// the browser or the downloader.
bool isWebURL(std::string_view text);

}  // namespace wrenfold
