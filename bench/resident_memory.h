#pragma once

#include <cstddef>

namespace wrenfold {

// The process's resident memory in bytes, after handing freed heap back to the system, so that
// memory the allocator merely keeps for later does not read as memory still in use.
std::size_t residentBytesInUse();

}  // namespace wrenfold
