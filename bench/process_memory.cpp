#include "process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace wrenfold {

std::size_t heapBytesInUse() {
  // Large blocks are mapped on their own, outside the arenas' count.
  const struct mallinfo2 heap = ::mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  statm >> totalPages >> residentPages;
  return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace wrenfold
