#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wrenfold::sim {

struct BinaryListLimits {
  std::size_t depth = 0;    // containers nested below the top object
  std::uint64_t nodes = 0;  // values in the tree the list unfolds to
};

// Whether a binary property list ("bplist00…") is safe to hand to libplist 2.2.0, judged from its
// own trailer, offset table and object markers: the objects reachable from the top hold together,
// no string among them holds a NUL, no container holds itself, and the tree they unfold to stays
// within `limits`.
//
// libplist aborts the process when asked for a dictionary key with a NUL, recurses once per level
// of nesting, and copies an object once per reference to it, so that a few hundred bytes can
// unfold to billions of values. Lists it would choke on are refused before it sees them.
bool isSafeBinaryList(std::string_view bytes, BinaryListLimits limits);

}  // namespace wrenfold::sim
