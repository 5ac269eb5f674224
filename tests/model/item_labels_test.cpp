#include "model/item_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfold {
namespace {

MenuBarItemFields item(std::string appName, std::string bundleId, std::string title,
                       std::string desc, double width = 24) {
  MenuBarItemFields fields;
  fields.appName = std::move(appName);
  fields.bundleId = std::move(bundleId);
  fields.itemTitle = std::move(title);
  fields.itemDescription = std::move(desc);
  fields.width = width;
  return fields;
}

struct LabelCase {
  const char* name;
  MenuBarItemFields item;
  std::string expected;
};

TEST(DisplayLabel, KnownItemsThenDescriptionThenTitleThenName) {
  const std::vector<LabelCase> cases = {
      {"own program by bundle", item("Helper", "com.emberline.wrenfold", "", "Status"),
       "Wrenfold (Menu Bar Organizer)"},
      {"displays by description", item("Helper", "x.y", "", "VISTREL"), "Vistrel (Displays)"},
      {"meter by width", item("Hammerspoon", "", "", "", 81), "Kempt Quiver (CPU & Memory)"},
      {"meter by description", item("Hammerspoon", "", "", "Quiver"),
       "Kempt Quiver (CPU & Memory)"},
      {"meter's icon", item("Hammerspoon", "", "net", "", 80), "Hammerspoon"},
      {"swiftbar", item("SwiftBar", "", "", ""), "SwiftBar \u00B7 Murmur"},
      {"printer by bundle", item("Scanner", "jp.co.EPSON.scan", "", ""),
       "Epson Print & Scan Daemon"},
      {"input menu", item("Input", "com.apple.TextInputMenuAgent", "", "U.S."),
       "Keyboard Input Source"},
      {"module described alone",
       item("Control Center", "com.apple.controlcenter", "WiFi", "Wi\u2011Fi"), "Wi\u2011Fi"},
      {"application and description", item("Tailscale", "io.tailscale", "", "Connected"),
       "Tailscale \u00B7 Connected"},
      {"generic description falls to the title",
       item("VLC", "org.videolan.vlc", "Playing", "status bar item"), "VLC \u00B7 Playing"},
      {"description that repeats the name",
       item("Dropbox", "com.getdropbox.dropbox", "Item-0", "dropbox"), "Dropbox"},
      {"title that repeats the name", item("Maccy", "", "MACCY", ""), "Maccy"},
      {"nothing beyond the name", item("Maccy", "", "MenuBarExtraIcon", "menu bar item"), "Maccy"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(displayLabel(MenuBarItemRecord(c.item)), c.expected);
  }
}

TEST(CompactStripLabel, BadgeThenTitleThenModuleDescriptionThenName) {
  MenuBarItemFields badged = item("Displays", "com.ilsen.displays", "Main Display", "");
  badged.shortBadgeText = "CV";
  const std::vector<LabelCase> cases = {
      {"badge wins over the title", badged, "CV"},
      {"title trimmed of spaces and tabs", item("App", "", " \tNotes\t ", ""), "Notes"},
      {"blank title is no title", item("App", "", " \t ", "Desc"), "App"},
      {"generic title", item("App", "", "Item-0", "Desc"), "App"},
      {"module description", item("Control Center", "com.apple.controlcenter", "", "Sound"),
       "Sound"},
      {"application name", item("App", "", "", "Desc"), "App"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(compactStripLabel(c.item), c.expected);
  }
}

}  // namespace
}  // namespace wrenfold
