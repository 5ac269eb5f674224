#pragma once

#include "platform/platform.h"

namespace wrenfold {

inline constexpr char kActivateWindowNotification[] = "com.emberline.wrenfold.activateWindow";

enum class InstanceOutcome {
  onlyInstance,    // no other copy runs
  handedOver,      // untrusted: the running copy shows its window; this one must exit 0
  replacedOthers,  // trusted: the other copies were force-terminated; this one goes on
};

// The single-instance rule at launch. An untrusted copy cannot arrange the menu bar, so it
// hands the user to the copy already running; a trusted one takes over from it.
InstanceOutcome settleSingleInstance(const Platform& platform);

}  // namespace wrenfold
