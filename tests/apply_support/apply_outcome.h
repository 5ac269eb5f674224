#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/sim/world.h"
#include "store/wrenfold_store.h"

namespace wrenfold::testing {

// The two lists a full apply works from, as window numbers: the items it shows, in the order it
// shows them (rightmost first, those behind the notch included), and its hidden items without
// the fixed ones; and every window the program knows as an item.
struct ApplyTargets {
  std::vector<std::uint32_t> visible;
  std::vector<std::uint32_t> hidden;
  std::vector<std::uint32_t> known;
};
ApplyTargets applyTargetsOf(const WrenfoldStore& store);

// Ways in which a menu bar can fail to show what an apply was asked for, each with its cause
// where the bar before the apply tells it.
enum class ApplyFault {
  anchorsDisplaced,       // the clock, Control Center and the program's item are not rightmost
  hiddenItemShown,        // a hidden item is still on screen
  targetMissing,          // a visible item the bar has room for is not on screen
  targetBeyondRoomShown,  // a visible item past the room shows in the room of a missing one
  outsiderAmongTargets,   // an item the apply does not move stands between visible items
  wrongOrder,             // visible items on screen out of target order
  spacerNotHiding,        // the spacer is not 10000 points long although something is hidden
  spacerPositionWrong,    // its stored place would not put it back left of the visible items
};
std::string faultName(ApplyFault fault);

struct ApplyFinding {
  ApplyFault fault;
  std::string detail;  // the items concerned
  std::string cause;   // why, where the bar before the apply tells it
};

// How a failed expectation shows a finding: its fault, the items and the cause.
void PrintTo(const ApplyFinding& finding, std::ostream* out);

// The menu bar before and after one full apply, judged.
//
// Expected on screen are the visible targets that fit between the notch (or the application
// menus) and the fixed items: the longest run from the rightmost target whose widths add up to
// no more than that room. They must stand in target order directly left of the fixed items;
// the targets past the room stay off the screen. Items the program does not see may stand
// further left, where the room the hidden items freed lets them show.
//
// Out of place before the apply, each worth at least one drag: a hidden target right of the
// spacer; an expected target left of the spacer or off the screen; one that a later target, or
// an item the apply leaves where it is, precedes right of the spacer.
struct ApplyOutcome {
  std::vector<std::uint32_t> expectedOnScreen;
  // The movable items on screen after the apply, right to left, the program's items excepted.
  std::vector<std::uint32_t> shownOnScreen;
  std::vector<std::string> misplaced;  // names as the event log gives them
  // Items the apply dragged, from the event log, one entry for each drag.
  std::vector<std::string> dragged;
  std::vector<ApplyFinding> findings;
  double applySeconds = 0;  // virtual time from the apply's start to its closing rescan

  bool converged() const { return findings.empty(); }
};

// `before` is the world just before the apply started, `after` the world once it has finished.
ApplyOutcome judgeApply(const sim::World& before, const sim::World& after,
                        const ApplyTargets& targets);

// Items the bar shows off screen although nothing hides them and it has room for them: the
// visible targets in target order, then every other item the program knows and was not asked
// to hide, in the bar's order, as far as their widths fit between the left limit and the fixed
// items, named as the findings name them.
std::vector<std::string> offScreenThoughTheyFit(const sim::World& after,
                                                const ApplyTargets& targets);

}  // namespace wrenfold::testing
