#pragma once

#include <string_view>

namespace wrenfold {

// Whether `text` is an absolute http or https URL with a host and no user name, written only with
// the characters a URL may hold (no spaces, no controls, "%" only before two hexadecimal
// digits). Update
// targets come from the network, so anything else (file URLs, other schemes) is refused
// before it reaches the browser or the downloader.
bool isWebURL(std::string_view text);

}  // namespace wrenfold
