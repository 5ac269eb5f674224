#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "capture/menu_bar_geometry.h"
#include "model/item_record.h"
#include "platform/platform.h"
#include "store/arrangement_check.h"
#include "system/menu_bar_arranger.h"

namespace wrenfold {

// The arrangement as the model holds it when the applier looks: what it moves and where the
// bar and the spacer stood at the last scan.
struct ArrangementState {
  std::vector<MenuBarItemRecord> items;
  std::vector<MenuBarItemRecord> hiddenFromBar;
  std::vector<MenuBarItemRecord> onBarRightToLeft;
  MenuBarGeometry geometry;
  double spacerWindowX = 0;
  std::unordered_set<std::string> modifiedItemIds;
  int savedWidthPoints = 0;
  std::string presetName;
};

// What the applier needs of the arrangement's model.
class ApplierHost {
 public:
  virtual ~ApplierHost() = default;
  // Runs `steps` as one operation of the model: its observers hear once, when it ends.
  virtual void asOneOperation(const std::function<void()>& steps) = 0;
  virtual ArrangementState arrangement() const = 0;
  // The visible items in the order the arrangement gives them, rightmost first: a sort, asked
  // for once an apply.
  virtual std::vector<MenuBarItemRecord> shownInArrangedOrder() const = 0;
  // Reads the live menu bar again, with the pictures it has.
  virtual void rescan() = 0;
  virtual void refreshAddableCandidates() = 0;
  // Asks for Accessibility when it is not granted; whether it is granted then.
  virtual bool ensureAccessibility() = 0;
  virtual void setReordering(bool reordering) = 0;
  virtual void announce(std::string message) = 0;
  // Keeps the arrangement in the active preset and on disk.
  virtual void keepArrangement() = 0;
  // The moves that did not reach the bar stay unapplied; the others are done.
  virtual void keepUnappliedMoves(std::unordered_set<std::string> stillToMove) = 0;
};

// Makes the live menu bar look like the arrangement: Command-drags on a background thread for
// the order, and the program's spacer, stretched to push the hidden items off the screen. Main
// thread only; nothing of it runs once it is gone.
class MenuBarApplier {
 public:
  MenuBarApplier(Platform platform, ApplierHost& host);

  // The program's spacer status item, made at launch.
  void adoptSpacer(std::shared_ptr<StatusItem> spacer) { spacer_ = std::move(spacer); }
  // A full apply, or only the spacer's boundary (the order left alone). Does nothing while one
  // runs.
  void apply(bool onlySyncSpacerBoundary);
  // After a scan at start or later: pushes the hidden items out again when the bar is out of
  // step with the arrangement and Accessibility allows it; else only sets the spacer's length.
  void enforceHiddenItems();
  bool isApplying() const { return applying_; }

  // Sets the spacer at rest so that the hidden items come back on the bar for `seconds`, then
  // stretches it again; an apply or `concealRevealedItems` ends it sooner. Nothing of it is
  // saved. Each step is announced once a scan has found the bar so.
  void revealHiddenItems(double seconds);
  void concealRevealedItems();
  // A click of the user's elsewhere than on a revealed item ends the reveal.
  void userClicked(Point at);
  bool isRevealing() const { return revealing_; }
  // How the last reveal went, as its scans found the bar.
  struct RevealReport {
    int hidden = 0;  // hidden items out of sight when it began; 0 when it did not begin
    int shown = 0;   // of them, how many came back on the bar
    bool hiddenAgain = false;
  };
  const RevealReport& lastReveal() const { return lastReveal_; }

  // How many applies (full or boundary syncs) have been asked for, and whether the last one that
  // finished found the menu bar as the arrangement says. Asked-for applies that could not start
  // (no Accessibility) count as not reached.
  int runs() const { return runs_; }
  bool lastReached() const { return lastReached_; }

 private:
  // The menu bar lays itself out again after the spacer changes; the rescan that follows must
  // see where the items ended.
  static constexpr double kSettleAfterSpacerChange = 0.18;
  static constexpr double kRescanAfterSpacerChange = 0.22;

  void updateSpacerLength(const ArrangementState& state, std::optional<double> slotRightEdgeX);
  void bringSpacerWithinReach(const ArrangementState& state);
  // Back on the main thread after the drags: rescan, compare the bar with the plan, report.
  void finish(const ArrangementPlan& plan, const ArrangementOutcome& outcome,
              const std::string& presetName);
  // Runs `work` on the main queue after `seconds`, unless the applier is gone by then.
  void afterDelay(double seconds, std::function<void()> work);
  void reportReveal(int reveal, double seconds);
  void reportConcealed();

  Platform platform_;
  ApplierHost& host_;
  std::shared_ptr<StatusItem> spacer_;
  bool applying_ = false;
  int runs_ = 0;
  bool lastReached_ = true;
  bool revealing_ = false;
  // Counts reveals, so that the timer of one ended early cannot end the next.
  int reveals_ = 0;
  // The hidden items the last reveal set out to show: those out of sight when it began.
  std::unordered_set<std::string> revealedIds_;
  RevealReport lastReveal_;
  // Work queued for later holds it weakly: once the applier is gone, nothing of it runs.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace wrenfold
