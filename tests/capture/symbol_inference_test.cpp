#include "capture/symbol_inference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "capture/sibling_apps.h"

namespace wrenfold {
namespace {

constexpr char kClockText[] = "Sat Dec 12 1:47 PM";
constexpr char kControlCenter[] = "com.apple.controlcenter";

struct InferenceCase {
  const char* name;
  std::string appName;
  std::string bundleId;
  std::string title;
  std::string desc;
  double width;
  InferredSymbol expected;
};

void expectInferences(const std::vector<InferenceCase>& cases) {
  for (const InferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inferSymbolAndShortText(c.appName, c.bundleId, c.title, c.desc, c.width, kClockText),
              c.expected);
  }
}

TEST(InferSymbolAndShortText, FirstMatchingApplicationRowDecides) {
  expectInferences({
      {"hushmark before displays",
       "Hushmark Displays",
       "com.quillfen.hushmark",
       "",
       "",
       24,
       {"ear", "", std::nullopt}},
      {"displays by name", "Displays", "com.ilsen.displays", "", "", 24, {"display.2", "CV", {}}},
      {"displays by description", "Helper", "x.y", "", "VISTREL", 24, {"display.2", "CV", {}}},
      {"displays by window title",
       "Helper",
       "x.y",
       "DisplaysStatusItem",
       "",
       24,
       {"display.2", "CV", {}}},
      {"wide meter without title",
       "Hammerspoon",
       "org.hammerspoon.Hammerspoon",
       "",
       "",
       81,
       {"exclamationmark.circle", "16! CPU \u00B7 Mem", {}}},
      {"meter exactly 80 wide is the icon",
       "Hammerspoon",
       "org.hammerspoon.Hammerspoon",
       "",
       "",
       80,
       {"hammer.fill", "", {}}},
      {"narrow titled icon",
       "Hammerspoon",
       "org.hammerspoon.Hammerspoon",
       "net",
       "",
       40,
       {"hammer.fill", "", {}}},
      {"quiver title alone is the icon",
       "Kempt",
       "com.emberline.kempt",
       "quiver",
       "",
       30,
       {"hammer.fill", "", {}}},
      {"any CPU title keeps its case",
       "Stats",
       "eu.exelban.Stats",
       "Cpu 12%",
       "",
       30,
       {"exclamationmark.circle", "Cpu 12%", {}}},
      {"CPU title before MIDI name",
       "MIDI Monitor",
       "com.snoize.MIDIMonitor",
       "CPU",
       "",
       30,
       {"exclamationmark.circle", "CPU", {}}},
      {"murmur title", "Other", "x.y", "Murmur", "", 30, {"waveform.circle.fill", "\u25CF", {}}},
      {"MIDI whatever the bundle",
       "MIDI Monitor",
       "com.snoize.MIDIMonitor",
       "",
       "",
       30,
       {"pianokeys", "MIDI", {}}},
      {"input menu",
       "TextInputMenuAgent",
       "com.apple.TextInputMenuAgent",
       "",
       "",
       30,
       {"character.square.fill", "A", {}}},
      {"printer by maker",
       "EPSON Scanner",
       "jp.co.epson.scan",
       "",
       "",
       30,
       {"printer.fill", "", {}}},
      {"raycast extension",
       "Raycast",
       "com.raycast.macos",
       "Obsidian Vault",
       "",
       30,
       {"suit.diamond.fill", "", {}}},
      {"raycast by title", "Helper", "x.y", "Raycast", "", 30, {"command.square.fill", "", {}}},
      {"ua with its space",
       "UA Connect",
       "com.example.connect",
       "",
       "",
       30,
       {"dial.medium.fill", "UA", {}}},
      {"ua by bundle", "Console", "com.uaudio.console", "", "", 30, {"dial.medium.fill", "UA", {}}},
      {"dual is not ua",
       "Dual Monitor",
       "com.example.dual",
       "",
       "",
       30,
       {"menubar.rectangle", "", {}}},
      {"ollama", "Ollama", "com.electron.ollama", "", "", 30, {"cpu.fill", "AI", {}}},
      {"unknown application",
       "Dropbox",
       "com.getdropbox.dropbox",
       "Item-0",
       "Wi-Fi",
       30,
       {"menubar.rectangle", "", {}}},
  });
}

TEST(InferSymbolAndShortText, ControlCenterItemsNameTheirModule) {
  const auto module = [](const char* name, std::string title, std::string desc, double width,
                         InferredSymbol expected) {
    return InferenceCase{
        name,  "Control Center",   kControlCenter, std::move(title), std::move(desc),
        width, std::move(expected)};
  };
  expectInferences({
      module("clock shows the formatted time", "Clock", "", 60, {"clock", kClockText, "Clock"}),
      module("control center window", "BentoBox-0", "", 30, {"switch.2", "", "ControlCenter"}),
      module("control center by description", "", "Control Center", 30,
             {"switch.2", "", "ControlCenter"}),
      module("battery", "", "Battery, 80 percent", 30, {"battery.100.bolt", "", "Battery"}),
      module("wi-fi with a non-breaking hyphen", "", "Wi\u2011Fi, three bars", 30,
             {"wifi", "", "WiFi"}),
      module("wi-fi with an ordinary hyphen", "", "Wi-Fi", 30, {"wifi", "", "WiFi"}),
      module("wifi by window title", "WiFi", "", 30, {"wifi", "", "WiFi"}),
      module("display before focus", "", "Display Focus", 30, {"sun.max.fill", "", "Display"}),
      module("focus", "FocusModes", "", 30, {"moon.fill", "", "FocusModes"}),
      module("bluetooth", "Bluetooth", "", 30, {"dot.radiowaves.right", "B", "Bluetooth"}),
      module("title must equal the module word", "Clock extra", "", 30,
             {"menubar.rectangle", "", std::nullopt}),
      module("user switcher shows the user's name", "UserSwitcher", "Ilsen Varrow", 135,
             {"person.crop.circle", "Ilsen Varrow", "UserSwitcher"}),
      module("unrecognised and wide is the user switcher", "", "Jo Quist", 101,
             {"person.crop.circle", "Jo Quist", "UserSwitcher"}),
      module("unrecognised at 100 points", "", "Jo Quist", 100,
             {"menubar.rectangle", "", std::nullopt}),
      {"module words outside Control Center",
       "Helper",
       "com.example.helper",
       "Battery",
       "Battery",
       30,
       {"menubar.rectangle", "", std::nullopt}},
  });
}

TEST(IsSiblingStudioApp, RecognisesSiblingsByBundleThenByName) {
  struct Case {
    const char* bundleId;
    const char* appName;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"com.ilsen.displays", "", true},
      {"COM.NOTEWEIR.bridge", "", true},
      {"org.hammerspoon.hammerspoon", "", true},
      {"com.ameba.swiftbar", "", true},
      {"com.ostrin.ai.writer", "", true},
      {"com.emberline.wrenfold", "Wrenfold", true},
      {"com.example.pro", "Ledgerline Pro", true},
      {"", "do vuzizi", true},
      {"com.ilsenx.tool", "Tool", false},
      {"com.apple.controlcenter", "Control Center", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bundleId) + " / " + c.appName);
    EXPECT_EQ(isSiblingStudioApp(c.bundleId, c.appName), c.expected);
  }
}

}  // namespace
}  // namespace wrenfold
