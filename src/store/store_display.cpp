// The preset tied to each kind of display, and what happens when the main screen changes.
#include <cmath>

#include "store/preset_views.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

// A new screen lays the menu bar out again, and applications redraw their items for it; the
// arrangement is read and applied once that is over.
constexpr double kDisplaySettleSeconds = 1.0;

}  // namespace

std::optional<DisplayKind> WrenfoldStore::currentDisplay() const {
  const std::optional<Screen> screen = platform_.userInterface->mainScreen();
  if (!screen) return std::nullopt;
  return DisplayKind{static_cast<int>(std::lround(screen->frame.width)),
                     static_cast<int>(std::lround(screen->frame.height)),
                     screen->auxiliaryTopRightArea.has_value()};
}

const DisplayPreset* WrenfoldStore::presetTiedToCurrentDisplay() const {
  const std::optional<DisplayKind> display = currentDisplay();
  return display ? presetForDisplay(config_.displayPresets, *display) : nullptr;
}

void WrenfoldStore::tiePresetToCurrentDisplay(const std::string& presetId) {
  ChangeScope scope(*this);
  const std::optional<DisplayKind> display = currentDisplay();
  if (!display) {
    announce("There is no screen to tie a preset to");
    return;
  }
  const std::optional<MenuBarPreset> preset = presetWithId(config_, presetId);
  if (!presetId.empty() && !preset) {
    announce("There is no preset '" + presetId + "'");
    return;
  }
  const std::string name = displayKindName(*display);
  if (presetId.empty() && !presetForDisplay(config_.displayPresets, *display)) {
    announce("No preset is tied to " + name);
    return;
  }
  WrenfoldConfig updated = config_;
  wrenfold::tiePresetToDisplay(updated.displayPresets, *display, presetId);
  assign(config_, std::move(updated), StoreField::config);
  saveConfig();
  announce(presetId.empty()
               ? "No preset is tied to " + name + " any more"
               : "'" + preset->name + "' is applied whenever the main screen is " + name);
}

void WrenfoldStore::observeDisplayChanges() {
  platform_.userInterface->observeScreenChanges([weakStore = weak_from_this()] {
    if (auto store = weakStore.lock()) {
      store->afterDelay(kDisplaySettleSeconds,
                        [](WrenfoldStore& settled) { settled.followDisplay(); });
    }
  });
}

// The tied preset is selected and applied; without one, the hidden items are pushed out of
// sight again wherever the new layout put them.
void WrenfoldStore::followDisplay() {
  ChangeScope scope(*this);
  scanMenuBar(true);
  const DisplayPreset* tie = presetTiedToCurrentDisplay();
  const std::optional<MenuBarPreset> preset =
      tie ? presetWithId(config_, tie->presetId) : std::nullopt;
  if (!preset) {
    if (const std::optional<DisplayKind> display = currentDisplay()) {
      announce("The main screen is now " + displayKindName(*display) + "; no preset is tied to it");
    }
    applier_.enforceHiddenItems();
    return;
  }
  selectPreset(*preset);
  applier_.apply(false);
}

}  // namespace wrenfold
