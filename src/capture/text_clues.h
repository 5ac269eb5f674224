#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wrenfold {

// The texts an item is recognised by, lower-cased as item keys are.
struct ItemTexts {
  std::string app;
  std::string title;
  std::string desc;
  std::string bundle;

  static ItemTexts lowered(std::string_view appName, std::string_view bundleId,
                           std::string_view title, std::string_view desc);
};

enum class TextOf { app, title, desc, bundle };
enum class Match { contains, equals };

// One test of a recognition table row; the needle is all lower case.
struct Clue {
  TextOf text = TextOf::app;
  std::string_view needle;
  Match match = Match::contains;
};

bool clueHolds(const Clue& clue, const ItemTexts& texts);

// Rows have a fixed number of clue slots; a slot without a needle is unused.
template <std::size_t N>
bool anyClueHolds(const std::array<Clue, N>& clues, const ItemTexts& texts) {
  for (const Clue& clue : clues) {
    if (!clue.needle.empty() && clueHolds(clue, texts)) return true;
  }
  return false;
}

}  // namespace wrenfold
