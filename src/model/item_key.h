#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/system_items.h"

namespace wrenfold {

// Between a bundle identifier and the item's index in the keys of plainly numbered items.
inline constexpr std::string_view kNumberedItemInfix = "::item-";

// The canonical key that names one item across scans and relaunches.
std::string canonicalMenuBarItemKey(std::string_view bundleId, std::string_view appName,
                                    std::string_view title, std::string_view desc,
                                    const std::optional<std::string>& ccKey,
                                    std::string_view winName, double width, long long idx);

// Applications whose items share one bundle identifier yet are keyed one by one, so that one
// numbered item never stands for its siblings.
bool keysItemsIndividually(std::string_view bundleId);

// Whether an item is named by a hidden-key list: by its key, its bare bundle identifier, its
// module key (bare or prefixed), or a numbered sibling of the same application.
bool isItemInHiddenKeys(const std::vector<std::string>& hiddenKeys, std::string_view id,
                        std::string_view bundleId, const std::optional<std::string>& ccKey);

}  // namespace wrenfold
