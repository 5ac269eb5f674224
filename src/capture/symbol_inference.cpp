#include "capture/symbol_inference.h"

#include <algorithm>
#include <array>

#include "capture/control_center_modules.h"
#include "capture/text_clues.h"

namespace wrenfold {
namespace {

// Rows whose result depends on more than the row itself.
enum class Outcome { fixed, meter, raycast, controlCenter };

struct SymbolRow {
  std::array<Clue, 3> clues;
  std::string_view symbol;
  std::string_view shortText = "";
  Outcome outcome = Outcome::fixed;
};

constexpr Clue app(std::string_view needle) { return {TextOf::app, needle}; }
constexpr Clue title(std::string_view needle) { return {TextOf::title, needle}; }

// First match wins; an item none of them recognises is drawn as a generic menu bar item.
const std::array<SymbolRow, 22> kSymbolRows = {{
    {{app("hushmark")}, "ear"},
    {{app("displays"), Clue{TextOf::desc, "vistrel"}, title("displaysstatusitem")},
     "display.2",
     "CV"},
    {{app("hammerspoon"), title("quiver"), title("cpu")}, "", "", Outcome::meter},
    {{app("swiftbar"), title("murmur")}, "waveform.circle.fill", "\u25CF"},
    {{app("midi")}, "pianokeys", "MIDI"},
    {{app("do vuzizi")}, "pencil.and.outline"},
    {{app("tailscale")}, "arrow.up.circle.dotted"},
    {{app("vlc")}, "cone.fill"},
    {{app("outlook")}, "envelope.badge.fill"},
    {{app("textinput")}, "character.square.fill", "A"},
    {{app("maccy")}, "arrow.triangle.branch"},
    {{app("creative cloud")}, "icloud.fill"},
    {{app("eeventmanager"), app("epson")}, "printer.fill"},
    {{app("1password")}, "lock.circle"},
    {{app("bitwarden")}, "lock.shield.fill"},
    {{app("raycast"), title("raycast")}, "", "", Outcome::raycast},
    {{app("google drive")}, "externaldrive.fill.badge.icloud"},
    {{app("spotlight")}, "magnifyingglass"},
    {{app("sophos")}, "shield.lefthalf.filled"},
    // The trailing space keeps names such as "Dual Monitor" out.
    {{app("ua "), Clue{TextOf::bundle, "uaudio"}}, "dial.medium.fill", "UA"},
    {{app("ollama")}, "cpu.fill", "AI"},
    {{Clue{TextOf::bundle, "controlcenter"}}, "", "", Outcome::controlCenter},
}};

// The meter shows its readings as its title; its small sibling is the application's icon.
InferredSymbol meterSymbol(const ItemTexts& texts, std::string_view title, double width) {
  if (width > 80.0 || texts.title.find("cpu") != std::string::npos) {
    return {"exclamationmark.circle", title.empty() ? "16! CPU \u00B7 Mem" : std::string(title),
            std::nullopt};
  }
  return {"hammer.fill", "", std::nullopt};
}

InferredSymbol raycastSymbol(const ItemTexts& texts) {
  const bool obsidian = texts.title.find("obsidian") != std::string::npos;
  return {obsidian ? "suit.diamond.fill" : "command.square.fill", "", std::nullopt};
}

bool isApplicationClue(const Clue& clue) {
  return clue.text == TextOf::app || clue.text == TextOf::bundle;
}

// Whether any of the row's clues on the application, or else on the item, holds.
bool rowClueHolds(const SymbolRow& row, bool onApplication, const ItemTexts& texts) {
  return std::ranges::any_of(row.clues, [&](const Clue& clue) {
    return !clue.needle.empty() && isApplicationClue(clue) == onApplication &&
           clueHolds(clue, texts);
  });
}

}  // namespace

ApplicationClues::ApplicationClues(std::string_view appName, std::string_view bundleId)
    : firstRowHolding_(kSymbolRows.size()) {
  const ItemTexts texts = ItemTexts::lowered(appName, bundleId, {}, {});
  for (std::size_t row = 0; row < kSymbolRows.size(); ++row) {
    if (rowClueHolds(kSymbolRows[row], true, texts)) {
      firstRowHolding_ = row;
      return;
    }
  }
}

InferredSymbol inferSymbolAndShortText(std::string_view appName, std::string_view bundleId,
                                       std::string_view title, std::string_view desc, double width,
                                       std::string_view clockText) {
  return inferSymbolAndShortText(ApplicationClues(appName, bundleId), title, desc, width,
                                 clockText);
}

InferredSymbol inferSymbolAndShortText(const ApplicationClues& app, std::string_view title,
                                       std::string_view desc, double width,
                                       std::string_view clockText) {
  const ItemTexts texts = ItemTexts::lowered({}, {}, title, desc);
  // The application's own row recognises the item unless an earlier row does by the item's
  // texts; no row after it is ever reached.
  for (std::size_t index = 0; index < kSymbolRows.size(); ++index) {
    const SymbolRow& row = kSymbolRows[index];
    if (index != app.firstRowHolding() && !rowClueHolds(row, false, texts)) continue;
    switch (row.outcome) {
      case Outcome::meter:
        return meterSymbol(texts, title, width);
      case Outcome::raycast:
        return raycastSymbol(texts);
      case Outcome::controlCenter:
        return inferControlCenterModule(texts, desc, width, clockText);
      case Outcome::fixed:
        break;
    }
    return {std::string(row.symbol), std::string(row.shortText), std::nullopt};
  }
  return {"menubar.rectangle", "", std::nullopt};
}

}  // namespace wrenfold
