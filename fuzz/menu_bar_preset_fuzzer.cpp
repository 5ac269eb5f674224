// A custom preset object as the configuration stores it, and the hidden-matcher rule over the
// texts it carries.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_input.h"
#include "model/menu_bar_preset.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  const auto object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  const auto preset = presetFromJson(object);
  if (!preset) {
    return 0;
  }
  fuzz::expect(presetFromJson(presetToJson(*preset)) == preset,
               "a read preset is written so that it reads back the same");
  for (const std::string& matcher : preset->hiddenMatchers) {
    const MenuBarItemFields named{.id = preset->id, .appName = matcher};
    fuzz::expect(hiddenMatcherMatches(matcher, named), "a matcher matches the name it spells");
  }
  return 0;
}
