#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wrenfold {

// The characters a text holds, folded into one bit each of 64. A text that lacks a bit of a
// needle's cannot hold the needle: most clues fail on that, far more cheaply than by a search.
constexpr std::uint64_t charactersOf(std::string_view text) {
  std::uint64_t characters = 0;
  for (char c : text) characters |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
  return characters;
}

enum class TextOf { app, title, desc, bundle };
enum class Match { contains, equals };

// The texts an item is recognised by, lower-cased as item keys are.
struct ItemTexts {
  std::string app;
  std::string title;
  std::string desc;
  std::string bundle;
  std::array<std::uint64_t, 4> characters{};  // of each text, in TextOf order

  static ItemTexts lowered(std::string_view appName, std::string_view bundleId,
                           std::string_view title, std::string_view desc);
};

// One test of a recognition table row; the needle is all lower case.
struct Clue {
  TextOf text = TextOf::app;
  std::string_view needle;
  Match match = Match::contains;
  std::uint64_t needleCharacters = charactersOf(needle);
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
