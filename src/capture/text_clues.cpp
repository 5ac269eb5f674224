#include "capture/text_clues.h"

#include "model/ascii_case.h"

namespace wrenfold {

ItemTexts ItemTexts::lowered(std::string_view appName, std::string_view bundleId,
                             std::string_view title, std::string_view desc) {
  return {asciiLowercased(appName), asciiLowercased(title), asciiLowercased(desc),
          asciiLowercased(bundleId)};
}

bool clueHolds(const Clue& clue, const ItemTexts& texts) {
  const std::string& text = clue.text == TextOf::app     ? texts.app
                            : clue.text == TextOf::title ? texts.title
                            : clue.text == TextOf::desc  ? texts.desc
                                                         : texts.bundle;
  if (clue.match == Match::equals) return text == clue.needle;
  return text.find(clue.needle) != std::string::npos;
}

}  // namespace wrenfold
