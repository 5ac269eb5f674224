#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/studio_state.h"

namespace wrenfold {

class HiddenAndOffBarColumnView;
class OnMenuBarColumnView;
class PresetSelectorRow;
class RenderedMenuBarSection;
class SavePresetSheetRow;
class StudioFooterRow;
class StudioHeaderRow;

// The studio: the whole arrangement of the menu bar on one screen, top to bottom the header,
// the preset selector, the save row, the rendered bar with its inspector, the two columns of
// items on and off the bar, and the footer. It draws everything from the store and calls the
// store for every action; what the studio is in the middle of (hover, the save sheet, the
// category shown) is its own state, shared with its rows.
class StudioView : public QWidget {
 public:
  struct Actions {
    // The floating app bar's toggle; the button is disabled without one.
    std::function<void()> toggleFloatingBar;
    std::function<void()> quit;
  };

  StudioView(std::shared_ptr<WrenfoldStore> store, Actions actions, QWidget* parent = nullptr);

  // Forgets what the window itself holds, the filter text and the switch's last answer, as a
  // closed window does.
  void resetViewState();

  StudioHeaderRow* header() const { return header_; }
  PresetSelectorRow* presetSelector() const { return presetSelector_; }
  SavePresetSheetRow* saveRow() const { return saveRow_; }
  RenderedMenuBarSection* renderedSection() const { return rendered_; }
  OnMenuBarColumnView* onMenuBarColumn() const { return onMenuBar_; }
  HiddenAndOffBarColumnView* hiddenColumn() const { return hidden_; }
  StudioFooterRow* footer() const { return footer_; }
  StudioState& state() const { return *state_; }

 private:
  std::shared_ptr<StudioState> state_;
  StudioHeaderRow* header_;
  PresetSelectorRow* presetSelector_;
  SavePresetSheetRow* saveRow_;
  RenderedMenuBarSection* rendered_;
  OnMenuBarColumnView* onMenuBar_;
  HiddenAndOffBarColumnView* hidden_;
  StudioFooterRow* footer_;
};

}  // namespace wrenfold
