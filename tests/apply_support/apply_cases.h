#pragma once

#include <random>
#include <string>
#include <vector>

#include "apply_support/apply_outcome.h"
#include "platform/platform.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/virtual_time.h"
#include "store/wrenfold_store.h"

namespace wrenfold::testing {

// Applies the store's arrangement fully, lets the apply and a rescan finish in virtual time,
// and judges the menu bar the Mac shows then against the one it showed before.
ApplyOutcome applyAndJudge(WrenfoldStore& store, sim::SimulatedMac& mac, sim::VirtualTime& time);

// The built-in presets' ids, for tables over every preset, and a built-in preset by its id.
std::vector<std::string> builtInPresetIds();
const MenuBarPreset& builtInPreset(const std::string& id);

// The keys of the store's items that an arrangement may move or hide.
std::vector<std::string> movableKeys(const WrenfoldStore& store);

// A random case, in item keys: what was hidden when the program started, and the arrangement
// the user applies then.
struct RandomArrangement {
  std::vector<std::string> startHidden;
  std::vector<std::string> targetOrder;  // rightmost first
  std::vector<std::string> targetHidden;
};

// The target order is a shuffle of `keys`; each hidden set takes every key with a chance drawn
// anew for the set, up to one half. Nothing is hidden at start unless `hiddenAtStart`.
RandomArrangement randomArrangement(const std::vector<std::string>& keys, bool hiddenAtStart,
                                    std::mt19937& random);

// On a Mac nobody has touched yet: shuffles the status items that are not fixed at the right
// end, as a user dragging them at random would; remembers a spacer place anywhere right of the
// notch; saves a configuration holding two presets of
// the user's, the start one active and the target one; launches the program as the application
// does and lets its start-up finish; selects the target preset and applies it fully. The
// program is gone again when this returns.
ApplyOutcome applyRandomArrangement(const Platform& platform, sim::SimulatedMac& mac,
                                    sim::VirtualTime& time, const RandomArrangement& arrangement,
                                    std::mt19937& random);

}  // namespace wrenfold::testing
