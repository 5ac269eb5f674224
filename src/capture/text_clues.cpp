#include "capture/text_clues.h"

#include "base/ascii_case.h"

namespace wrenfold {

ItemTexts ItemTexts::lowered(std::string_view appName, std::string_view bundleId,
                             std::string_view title, std::string_view desc) {
  ItemTexts texts{asciiLowercased(appName), asciiLowercased(title), asciiLowercased(desc),
                  asciiLowercased(bundleId)};
  texts.characters = {charactersOf(texts.app), charactersOf(texts.title), charactersOf(texts.desc),
                      charactersOf(texts.bundle)};
  return texts;
}

bool clueHolds(const Clue& clue, const ItemTexts& texts) {
  const std::uint64_t characters = texts.characters[static_cast<std::size_t>(clue.text)];
  if ((clue.needleCharacters & ~characters) != 0) return false;
  const std::string& text = clue.text == TextOf::app     ? texts.app
                            : clue.text == TextOf::title ? texts.title
                            : clue.text == TextOf::desc  ? texts.desc
                                                         : texts.bundle;
  if (clue.match == Match::equals) return text == clue.needle;
  return text.find(clue.needle) != std::string::npos;
}

}  // namespace wrenfold
