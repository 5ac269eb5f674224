// The configuration file: whatever it holds, reading it never fails the program, and what was
// read is written back so that it reads the same.
#include "fuzz/fuzz_input.h"
#include "model/wrenfold_config.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto config = decodeWrenfoldConfig(fuzz::asText(data, size));
  if (!config) {
    return 0;
  }
  fuzz::expect(config->schemaVersion >= kCurrentSchemaVersion, "an old schema is upgraded");
  fuzz::expect(decodeWrenfoldConfig(encodeWrenfoldConfig(*config)) == config,
               "a read configuration is saved so that it reads back the same");
  return 0;
}
