#pragma once

#include <cstddef>

namespace wrenfold {

// The bytes the program's own allocations hold on the heap. What leaks shows here, undiluted by
// the shared libraries and the allocator's cached free pages that make up most of the resident
// size.
std::size_t heapBytesInUse();

// The resident size as the system counts it, shared libraries included: what the user sees in
// a process list.
std::size_t residentBytes();

}  // namespace wrenfold
