// The window map file: any content decodes to a map or to nothing, and a decoded map is saved so
// that it reads back the same.
#include "capture/window_identity_cache.h"
#include "fuzz/fuzz_input.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto map = decodeWindowIdentityMap(fuzz::asText(data, size));
  if (!map) {
    return 0;
  }
  fuzz::expect(decodeWindowIdentityMap(encodeWindowIdentityMap(*map)) == map,
               "a read window map is saved so that it reads back the same");
  fuzz::expect(keepRestorableIdentities(*map).size() <= map->size(),
               "the load filter only drops entries");
  return 0;
}
