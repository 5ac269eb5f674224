// The release manifest as the network delivers it, and the version comparison over the versions
// it announces.
#include "fuzz/fuzz_input.h"
#include "update/version_comparison.h"
#include "update/versions_manifest.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto manifest = decodeVersionsManifest(fuzz::asText(data, size));
  if (!manifest) {
    return 0;
  }
  for (const auto& [productId, release] : manifest->products) {
    const std::string version = trimmedVersion(release.version);
    fuzz::expect(!isVersionNewer(version, release.version), "no version is newer than itself");
    fuzz::expect(!(isVersionNewer(version, "0.9.0") && isVersionNewer("0.9.0", version)),
                 "of two versions at most one is newer");
  }
  return 0;
}
