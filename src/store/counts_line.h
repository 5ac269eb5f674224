#pragma once

#include <string>

#include "store/wrenfold_store.h"

namespace wrenfold {

// "12 on menu bar · 3 hidden · 2 behind notch", as the studio's header says it.
std::string countsLine(const WrenfoldStore& store);

}  // namespace wrenfold
