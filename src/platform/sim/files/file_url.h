#pragma once

#include <optional>
#include <string>

namespace wrenfold::sim {

// The Mac path a "file://" URL names ("file:///Applications/DO%20Vuzizi.app/" gives
// "/Applications/DO Vuzizi.app"), normalised. Absent for other URLs, for a host other than
// "localhost", and for a path that names nothing on the Mac (an escaped NUL, a climb above "/").
std::optional<std::string> filePathOfURL(const std::string& url);

// Whether the text begins with a URL scheme ("https:", "x-apple.systempreferences:").
bool hasURLScheme(const std::string& text);

}  // namespace wrenfold::sim
