#pragma once

#include <string_view>

namespace wrenfold {

// Whether an application is one of the maker's sibling applications (or a companion tool they
// ship with), recognised by bundle identifier first, then by name, both without regard to
// case. This program matches too; whoever pins the siblings by default leaves it out.
bool isSiblingStudioApp(std::string_view bundleId, std::string_view appName);

}  // namespace wrenfold
