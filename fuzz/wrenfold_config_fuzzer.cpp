// The configuration file, read as the store reads it: whatever it holds, reading it never fails
// the program, and what was read is written back so that it reads the same, with nothing left
// to drop.
#include "fuzz/fuzz_input.h"
#include "model/wrenfold_config.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> dropped;
  const auto config = decodeWrenfoldConfig(fuzz::asText(data, size), &dropped);
  if (!config) {
    return 0;
  }
  fuzz::expect(config->schemaVersion >= kCurrentSchemaVersion, "an old schema is upgraded");
  std::vector<std::string> droppedAgain;
  fuzz::expect(decodeWrenfoldConfig(encodeWrenfoldConfig(*config), &droppedAgain) == config,
               "a read configuration is saved so that it reads back the same");
  fuzz::expect(droppedAgain.empty(), "what was saved holds nothing that cannot be read");
  return 0;
}
