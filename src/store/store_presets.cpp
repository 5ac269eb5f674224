#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/ascii_case.h"
#include "model/preset_catalog.h"
#include "model/whole_number.h"
#include "store/display_ordering.h"
#include "store/hidden_rules.h"
#include "store/preset_views.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

constexpr std::size_t kMaximumFavorites = 6;

std::vector<MenuBarItemRecord> inLiveOrder(const std::vector<MenuBarItemRecord>& items) {
  std::vector<MenuBarItemRecord> live = items;
  std::ranges::stable_sort(
      live, [](const MenuBarItemRecord& a, const MenuBarItemRecord& b) { return a->x > b->x; });
  return live;
}

bool matchesPrioritizedKey(const MenuBarItemFields& item, const std::string& lowerKey) {
  auto contains = [&](const std::string& text) {
    return asciiLowercased(text).find(lowerKey) != std::string::npos;
  };
  if (contains(item.bundleId) || contains(item.appName) || contains(item.itemDescription)) {
    return true;
  }
  return item.controlCenterDefaultsKey &&
         asciiLowercased(*item.controlCenterDefaultsKey) == lowerKey;
}

// Anchored items first, then the preset's prioritized items in its order, then the rest, each
// group in live order. Items behind the notch are prioritized like the others: an apply reaches
// them there.
std::vector<std::string> defaultPresetOrder(const MenuBarPreset& preset,
                                            const std::vector<MenuBarItemRecord>& live) {
  std::vector<std::string> order;
  std::unordered_set<std::string> placed;
  auto place = [&](const MenuBarItemRecord& item) {
    if (placed.insert(item->id).second) order.push_back(item->id);
  };
  for (const MenuBarItemRecord& item : live) {
    if (isFixedRightSystemItem(item.fields())) place(item);
  }
  for (const std::string& key : preset.prioritizedKeys) {
    const std::string lowerKey = asciiLowercased(key);
    for (const MenuBarItemRecord& item : live) {
      if (placed.contains(item->id)) continue;
      if (matchesPrioritizedKey(item.fields(), lowerKey)) place(item);
    }
  }
  for (const MenuBarItemRecord& item : live) place(item);
  return order;
}

// The items the new order asks to move toward the right end of the bar, those behind the notch
// included: an apply reaches them there.
std::unordered_set<std::string> itemsMovedRightward(const std::vector<std::string>& orderedKeys,
                                                    const std::vector<MenuBarItemRecord>& live) {
  std::unordered_map<std::string, std::size_t> livePosition;
  std::unordered_map<std::string, const MenuBarItemFields*> byId;
  for (const MenuBarItemRecord& item : live) {
    byId.emplace(item->id, &item.fields());
    if (isFixedRightSystemItem(item.fields())) continue;
    livePosition.emplace(item->id, livePosition.size());
  }
  std::unordered_set<std::string> moved;
  std::size_t targetPosition = 0;
  for (const std::string& key : orderedKeys) {
    auto record = byId.find(key);
    if (record == byId.end() || isFixedRightSystemItem(*record->second)) continue;
    auto current = livePosition.find(key);
    if (current != livePosition.end() && targetPosition < current->second) moved.insert(key);
    ++targetPosition;
  }
  return moved;
}

std::string trimmed(const std::string& text) {
  constexpr char kWhitespace[] = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kWhitespace);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

void addFavorite(std::vector<std::string>& favorites, const std::string& id) {
  // A full bar gives up its last place, not its oldest entry.
  if (favorites.size() >= kMaximumFavorites) favorites.pop_back();
  favorites.push_back(id);
}

}  // namespace

void WrenfoldStore::selectPreset(const MenuBarPreset& preset) {
  ChangeScope scope(*this);
  loadPresetIntoArrangement(preset);
  announce("Loaded preset '" + preset.name + "' (" + std::to_string(modifiedItemIds_.size()) +
           " moved · " + std::to_string(savedWidthPoints_) +
           " pt freed) · Click 'Apply to Menu Bar' to sync");
}

void WrenfoldStore::loadPresetIntoArrangement(const MenuBarPreset& preset) {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  updated.activePresetId = preset.id;
  if (auto saved = updated.presetCustomHidden.find(preset.id);
      saved != updated.presetCustomHidden.end()) {
    updated.hiddenKeys = saved->second;
  } else {
    updated.hiddenKeys = computeDefaultHiddenIdsForPreset(preset, items_);
    updated.presetCustomHidden[preset.id] = updated.hiddenKeys;
  }

  const std::vector<MenuBarItemRecord> live = inLiveOrder(items_);
  std::vector<std::string> liveKeys;
  for (const MenuBarItemRecord& item : live) liveKeys.push_back(item->id);
  auto savedOrder = updated.presetCustomOrders.find(preset.id);
  const bool hasSavedOrder =
      savedOrder != updated.presetCustomOrders.end() && !savedOrder->second.empty();
  updated.orderedKeys = hasSavedOrder ? mergeKeysWithLiveOrder(savedOrder->second, liveKeys)
                                      : defaultPresetOrder(preset, live);
  assign(modifiedItemIds_, itemsMovedRightward(updated.orderedKeys, live),
         StoreField::modifiedItemIds);
  assign(config_, std::move(updated), StoreField::config);

  saveConfig();
  sortItemsInMemory();
}

void WrenfoldStore::saveCurrentAsCustomPreset(const std::string& name,
                                              const std::string& category) {
  const std::string presetName = trimmed(name);
  if (presetName.empty()) return;
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;

  // Ids carry the second of saving; two saves within one second take the next free number
  // rather than sharing an id, which would hide the second preset behind the first.
  std::int64_t stamp = clampedWholeNumber(platform_.clock->now().count());
  const std::vector<MenuBarPreset> presets = wrenfold::allPresets(config_);
  auto idTaken = [&](const std::string& id) {
    return std::ranges::find(presets, id, &MenuBarPreset::id) != presets.end();
  };
  while (idTaken("custom-" + std::to_string(stamp))) ++stamp;

  MenuBarPreset preset;
  preset.id = "custom-" + std::to_string(stamp);
  preset.name = presetName;
  preset.category = category;
  preset.subtitle = "Custom user preset saved from Wrenfold horizontal editor.";
  preset.badge = "CUSTOM";
  preset.prioritizedKeys = updated.orderedKeys;
  preset.hiddenMatchers = updated.hiddenKeys;
  updated.customPresets.push_back(preset);
  updated.activePresetId = preset.id;
  updated.presetCustomOrders[preset.id] = updated.orderedKeys;
  updated.presetCustomHidden[preset.id] = updated.hiddenKeys;
  if (std::ranges::find(updated.favoritePresetIds, preset.id) == updated.favoritePresetIds.end()) {
    addFavorite(updated.favoritePresetIds, preset.id);
  }
  assign(config_, std::move(updated), StoreField::config);
  saveConfig();
  announce("Saved & favorited preset '" + presetName + "'");
}

void WrenfoldStore::toggleFavoritePreset(const MenuBarPreset& preset) {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  auto& favorites = updated.favoritePresetIds;
  auto existing = std::ranges::find(favorites, preset.id);
  std::string message;
  if (existing != favorites.end()) {
    favorites.erase(existing);
    message = "Removed '" + preset.name + "' from Favorites Bar";
  } else {
    addFavorite(favorites, preset.id);
    message =
        "Added '" + preset.name + "' to Favorites Bar (" + std::to_string(favorites.size()) + "/6)";
  }
  assign(config_, std::move(updated), StoreField::config);
  announce(std::move(message));
  saveConfig();
}

}  // namespace wrenfold
