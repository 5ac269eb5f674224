#include "model/item_key.h"

#include <gtest/gtest.h>

#include "model/hidden_key_set.h"

namespace wrenfold {
namespace {

struct KeyCase {
  const char* name;
  std::string bundleId;
  std::string appName;
  std::string title;
  std::string desc;
  std::optional<std::string> ccKey;
  std::string winName;
  double width;
  long long idx;
  std::string expected;
};

TEST(CanonicalMenuBarItemKey, FirstMatchingRuleDecidesTheKey) {
  const std::vector<KeyCase> cases = {
      {"module key wins over a named bundle", "com.ilsen.displays", "Vistrel", "", "", "Battery",
       "", 30, 0, "com.apple.controlcenter::Battery"},
      {"empty module key still counts", "com.apple.controlcenter", "", "", "", "", "", 30, 0,
       "com.apple.controlcenter::"},
      {"own program", "com.emberline.wrenfold", "Wrenfold", "", "", {}, "", 30, 4,
       "com.emberline.wrenfold::main"},
      {"displays", "com.ilsen.displays", "", "", "", {}, "", 30, 2, "com.ilsen.displays::main"},
      {"hushmark", "com.quillfen.hushmark", "", "", "", {}, "", 30, 1,
       "com.quillfen.hushmark::main"},
      {"meter wider than 65 points", "org.hammerspoon.Hammerspoon", "", "", "", {}, "", 66, 0,
       "org.hammerspoon.Hammerspoon::quiver"},
      {"icon exactly 65 points", "org.hammerspoon.Hammerspoon", "", "", "", {}, "", 65, 0,
       "org.hammerspoon.Hammerspoon::icon"},
      {"meter named by title", "org.hammerspoon.Hammerspoon", "", "CPU 12%", "", {}, "", 20, 0,
       "org.hammerspoon.Hammerspoon::quiver"},
      {"meter named by description", "org.hammerspoon.Hammerspoon", "", "", "Kempt QUIVER", {},
       "", 20, 0, "org.hammerspoon.Hammerspoon::quiver"},
      {"meter named by window", "org.hammerspoon.Hammerspoon", "", "", "", {}, "quiver", 20, 0,
       "org.hammerspoon.Hammerspoon::quiver"},
      {"window name compared exactly", "org.hammerspoon.Hammerspoon", "", "", "", {}, "Quiver",
       20, 0, "org.hammerspoon.Hammerspoon::icon"},
      {"meter rule ignores a MIDI name", "org.hammerspoon.Hammerspoon", "MIDI Tool", "", "", {},
       "", 20, 0, "org.hammerspoon.Hammerspoon::icon"},
      {"swiftbar", "com.ameba.SwiftBar", "", "", "", {}, "", 30, 3, "com.ameba.SwiftBar::murmur"},
      {"bridge by bundle in any case", "com.NoteWeir.helper", "", "", "", {}, "", 30, 2,
       "com.noteweir.midi-bridge::main"},
      {"bridge by name with unrelated bundle", "com.other.thing", "Some Midi Router", "", "", {},
       "", 30, 2, "com.noteweir.midi-bridge::main"},
      {"bridge rule before raycast", "com.raycast.macos", "MIDI Raycast", "", "", {},
       "raycastIcon", 30, 2, "com.noteweir.midi-bridge::main"},
      {"raycast icon window", "com.raycast.macos", "Raycast", "", "", {}, "raycastIcon", 30, 1,
       "com.raycast.macos::main"},
      {"raycast obsidian before icon", "com.raycast.macos", "Raycast", "Obsidian", "", {},
       "raycastIcon", 30, 1, "com.raycast.macos::obsidian"},
      {"raycast obsidian window", "com.raycast.macos", "Raycast", "", "", {}, "my obsidian", 30,
       1, "com.raycast.macos::obsidian"},
      {"raycast window name is case sensitive", "com.raycast.macos", "Raycast", "", "", {},
       "Obsidian Vault", 30, 1, "com.raycast.macos::item-1"},
      {"raycast obsidian description", "com.raycast.macos", "Raycast", "", "OBSIDIAN notes", {},
       "Obsidian Vault", 30, 1, "com.raycast.macos::obsidian"},
      {"numbered item", "com.example.app", "Example", "", "", {}, "", 30, 12,
       "com.example.app::item-12"},
      {"no bundle identifier", "", "Mystery", "", "", {}, "", 30, 0, "::item-0"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canonicalMenuBarItemKey(c.bundleId, c.appName, c.title, c.desc, c.ccKey, c.winName,
                                      c.width, c.idx),
              c.expected);
  }
}

struct HiddenCase {
  const char* name;
  std::vector<std::string> hiddenKeys;
  std::string id;
  std::string bundleId;
  std::optional<std::string> ccKey;
  bool expected;
};

MenuBarItemRecord recordOf(const HiddenCase& c) {
  MenuBarItemFields fields;
  fields.id = c.id;
  fields.bundleId = c.bundleId;
  fields.controlCenterDefaultsKey = c.ccKey;
  return MenuBarItemRecord(std::move(fields));
}

// The hidden key set screens items by hash before comparing text, so it must reach the same
// answer by every form a key can name an item in.
TEST(IsItemInHiddenKeys, HonoursKeysBundlesModulesAndNumberedSiblings) {
  const std::vector<HiddenCase> cases = {
      {"empty list", {}, "com.example.app::item-0", "com.example.app", {}, false},
      {"exact key",
       {"com.ilsen.displays::main"},
       "com.ilsen.displays::main",
       "com.ilsen.displays",
       {},
       true},
      {"bare bundle",
       {"com.raycast.macos"},
       "com.raycast.macos::item-4",
       "com.raycast.macos",
       {},
       true},
      {"bundle compared exactly",
       {"com.Example.App"},
       "com.example.app::main",
       "com.example.app",
       {},
       false},
      {"prefixed module key",
       {"com.apple.controlcenter::WiFi"},
       "com.apple.controlcenter::WiFi",
       "com.apple.controlcenter",
       "WiFi",
       true},
      {"bare module key",
       {"Battery"},
       "com.apple.controlcenter::Battery",
       "com.apple.controlcenter",
       "Battery",
       true},
      {"bare module key needs a module",
       {"Battery"},
       "com.example.battery::item-0",
       "com.example.battery",
       {},
       false},
      {"numbered sibling",
       {"com.example.app::item-3"},
       "com.example.app::item-0",
       "com.example.app",
       {},
       true},
      {"sibling rule needs the numbered form",
       {"com.example.app::main"},
       "com.example.app::item-0",
       "com.example.app",
       {},
       false},
      {"longer bundle is not a sibling",
       {"com.example.application::item-0"},
       "com.example.app::item-0",
       "com.example.app",
       {},
       false},
      {"raycast numbered items stand alone",
       {"com.raycast.macos::item-2"},
       "com.raycast.macos::item-0",
       "com.raycast.macos",
       {},
       false},
      {"raycast exact numbered key",
       {"com.raycast.macos::item-2"},
       "com.raycast.macos::item-2",
       "com.raycast.macos",
       {},
       true},
      {"hammerspoon items stand alone",
       {"org.hammerspoon.Hammerspoon::item-1"},
       "org.hammerspoon.Hammerspoon::icon",
       "org.hammerspoon.Hammerspoon",
       {},
       false},
      {"control center items stand alone",
       {"com.apple.controlcenter::item-0"},
       "com.apple.controlcenter::Sound",
       "com.apple.controlcenter",
       "Sound",
       false},
      {"bundle holding the numbered infix",
       {"com.odd::item-x::item-0"},
       "com.odd::item-x::main",
       "com.odd::item-x",
       {},
       true},
      {"sibling without a bundle", {"::item-3"}, "::item-0", "", {}, true},
      {"one of several keys",
       {"Clock", "com.other::main", "com.example.app::item-9"},
       "com.example.app::item-0",
       "com.example.app",
       {},
       true},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isItemInHiddenKeys(c.hiddenKeys, c.id, c.bundleId, c.ccKey), c.expected);
    EXPECT_EQ(HiddenKeySet(c.hiddenKeys).holds(recordOf(c)), c.expected);
  }
}

}  // namespace
}  // namespace wrenfold
