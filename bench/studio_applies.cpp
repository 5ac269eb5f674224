#include <cstdio>
#include <cstdlib>
#include <random>

#include "bar_shuffle.h"
#include "process_memory.h"
#include "studio_session.h"

// Memory over a long session with the studio open: the user shuffles the menu bar by hand and
// applies the arrangement back, 200 times, while the studio follows every change. Prints the
// heap in use and the resident size after the first apply and after the last, and the drags.
// Usage: studio_applies [APPLIES], 200 unless told.
namespace wrenfold {
namespace {

constexpr int kDefaultApplies = 200;

int applyAfterAShuffle(StudioSession& session, std::mt19937& random) {
  sim::SimulatedMac& mac = session.laptop().mac();
  shuffleTheBar(mac, random);
  const std::uint64_t mark = eventsLogged(mac);
  session.store().applyTargetPresentationToSystemMenuBar(false);
  session.settle();
  return dragsLoggedSince(mac, mark);
}

}  // namespace
}  // namespace wrenfold

int main(int argc, char** argv) {
  using namespace wrenfold;
  const int applies = argc > 1 ? std::atoi(argv[1]) : kDefaultApplies;
  ensureOffscreenApplication();
  StudioSession session;
  std::mt19937 random(11);
  int drags = applyAfterAShuffle(session, random);
  const std::size_t heapAfterFirst = heapBytesInUse();
  const std::size_t residentAfterFirst = residentBytes();
  for (int apply = 1; apply < applies; ++apply) drags += applyAfterAShuffle(session, random);
  std::printf(
      "{\"heap_after_first\": %zu, \"heap_after_all\": %zu, \"resident_after_first\": %zu, "
      "\"resident_after_all\": %zu, \"applies\": %d, \"drags\": %d}\n",
      heapAfterFirst, heapBytesInUse(), residentAfterFirst, residentBytes(), applies, drags);
  return 0;
}
