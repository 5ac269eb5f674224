#include "ui/studio_derived_values.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "model/item_labels.h"

namespace wrenfold {
namespace {

std::optional<MenuBarItemRecord> findItem(const WrenfoldStore& store,
                                          const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  const auto& items = store.items();
  auto found = std::ranges::find(items, *id, [](const MenuBarItemRecord& r) { return r->id; });
  if (found == items.end()) return std::nullopt;
  return *found;
}

bool containsLowercased(const std::string& text, const QString& needle) {
  return QString::fromStdString(text).toLower().contains(needle);
}

}  // namespace

std::optional<MenuBarItemRecord> inspectedItem(const WrenfoldStore& store,
                                               const std::optional<std::string>& hoveredItemId) {
  for (const auto* id : {&store.draggingItemId(), &hoveredItemId, &store.selectedItemId()}) {
    if (auto found = findItem(store, *id)) return found;
  }
  if (!store.onBarRightToLeftItems().empty()) return store.onBarRightToLeftItems().front();
  if (!store.items().empty()) return store.items().front();
  return std::nullopt;
}

std::vector<MenuBarItemRecord> filteredOnBarItems(const WrenfoldStore& store,
                                                  const std::string& searchText) {
  const QString needle = QString::fromStdString(searchText).trimmed().toLower();
  const ItemListView onBar = store.onBarRightToLeftItems();
  if (needle.isEmpty()) return {onBar.begin(), onBar.end()};
  std::vector<MenuBarItemRecord> matching;
  for (const MenuBarItemRecord& item : onBar) {
    if (containsLowercased(displayLabel(item), needle) ||
        containsLowercased(item->bundleId, needle)) {
      matching.push_back(item);
    }
  }
  return matching;
}

int columnDragTargetIndex(int startIndex, double translationY, int count) {
  const int rows = static_cast<int>(std::trunc(translationY / kColumnRowHeight));
  return std::clamp(startIndex + rows, 0, std::max(count - 1, 0));
}

}  // namespace wrenfold
