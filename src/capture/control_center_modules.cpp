#include "capture/control_center_modules.h"

#include <array>
#include <limits>
#include <string>

namespace wrenfold {
namespace {

// The clock shows the time; the user switcher shows the signed-in user's full name, which is
// also what its description says.
enum class ShortTextFrom { row, clockTime, description };

struct ModuleRow {
  std::array<Clue, 3> clues;
  std::string_view symbol;
  std::string_view key;
  std::string_view shortText = "";
  ShortTextFrom shortTextFrom = ShortTextFrom::row;
  double widerThan = std::numeric_limits<double>::infinity();
};

constexpr Clue desc(std::string_view needle) { return {TextOf::desc, needle}; }
constexpr Clue titleIs(std::string_view word) { return {TextOf::title, word, Match::equals}; }

// First match wins. Descriptions are the system's own (localized) words, titles the window
// titles the modules carry.
const std::array<ModuleRow, 13> kModuleRows = {{
    {{desc("clock"), titleIs("clock")}, "clock", "Clock", "", ShortTextFrom::clockTime},
    {{desc("control center"), Clue{TextOf::title, "bentobox"}}, "switch.2", "ControlCenter"},
    {{desc("battery"), titleIs("battery")}, "battery.100.bolt", "Battery"},
    // The system spells Wi-Fi with a non-breaking hyphen (U+2011); older systems do not.
    {{desc("wi-fi"), desc("wi\u2011fi"), titleIs("wifi")}, "wifi", "WiFi"},
    {{desc("sound"), titleIs("sound")}, "speaker.wave.2.fill", "Sound"},
    {{desc("airdrop"), titleIs("airdrop")}, "dot.radiowaves.left.and.right", "AirDrop"},
    {{desc("screen mirroring"), titleIs("screenmirroring")},
     "rectangle.on.rectangle",
     "ScreenMirroring"},
    {{desc("display"), titleIs("display")}, "sun.max.fill", "Display"},
    {{desc("focus"), titleIs("focusmodes")}, "moon.fill", "FocusModes"},
    {{desc("recognize music"), titleIs("musicrecognition")},
     "shazam.logo.fill",
     "MusicRecognition"},
    {{desc("now playing"), titleIs("nowplaying")}, "play.circle", "NowPlaying"},
    {{desc("bluetooth"), titleIs("bluetooth")}, "dot.radiowaves.right", "Bluetooth", "B"},
    // Only the user switcher shows a name, which makes it the one wide module.
    {{desc("ilsen"), titleIs("userswitcher")},
     "person.crop.circle",
     "UserSwitcher",
     "",
     ShortTextFrom::description,
     100.0},
}};

std::string moduleShortText(const ModuleRow& row, std::string_view desc,
                            std::string_view clockText) {
  switch (row.shortTextFrom) {
    case ShortTextFrom::clockTime:
      return std::string(clockText);
    case ShortTextFrom::description:
      return std::string(desc);
    case ShortTextFrom::row:
      break;
  }
  return std::string(row.shortText);
}

}  // namespace

InferredSymbol inferControlCenterModule(const ItemTexts& texts, std::string_view desc, double width,
                                        std::string_view clockText) {
  for (const ModuleRow& row : kModuleRows) {
    if (anyClueHolds(row.clues, texts) || width > row.widerThan) {
      return {std::string(row.symbol), moduleShortText(row, desc, clockText), std::string(row.key)};
    }
  }
  return {"menubar.rectangle", "", std::nullopt};
}

}  // namespace wrenfold
