#include "store/counts_line.h"

namespace wrenfold {

std::string countsLine(const WrenfoldStore& store) {
  return std::to_string(store.onBarLeftToRightItems().size()) + " on menu bar · " +
         std::to_string(store.hiddenFromBarItems().size()) + " hidden · " +
         std::to_string(store.behindNotchItems().size()) + " behind notch";
}

}  // namespace wrenfold
