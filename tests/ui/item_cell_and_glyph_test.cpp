#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <string>

#include "studio_fixture.h"
#include "ui/app_icon_view.h"
#include "ui/item_badge.h"
#include "ui/item_glyph.h"
#include "ui/strip_cell_view.h"

namespace wrenfold {
namespace {

using Kind = GlyphContent::Kind;

MenuBarItemFields fields(std::string appName, std::string bundleId, std::string fallbackSymbol,
                         std::string shortText = "",
                         std::optional<std::string> moduleKey = std::nullopt) {
  return {.id = bundleId + "::item-0",
          .bundleId = std::move(bundleId),
          .appName = std::move(appName),
          .width = 30,
          .controlCenterDefaultsKey = std::move(moduleKey),
          .fallbackSymbol = std::move(fallbackSymbol),
          .shortBadgeText = std::move(shortText)};
}

MenuBarItemFields module(std::string key, std::string symbol, std::string shortText = "") {
  return fields("Control Center", "com.apple.controlcenter", std::move(symbol),
                std::move(shortText), std::move(key));
}

TEST(GlyphTest, TheFirstCaseThatAppliesDecidesWhatIsDrawn) {
  struct Case {
    std::string name;
    MenuBarItemFields item;
    double slotW;
    GlyphContent expected;
  };
  const Case cases[] = {
      {"displays by bundle",
       fields("Helper", "com.ilsen.displays", "display.2", "CV"),
       40,
       {Kind::symbol, "display", 12.5, "", 0}},
      {"displays by name",
       fields("Vistrel", "", "menubar.rectangle"),
       40,
       {Kind::symbol, "display", 12.5, "", 0}},
      {"own item",
       fields("Wrenfold", "com.emberline.wrenfold", "menubar.rectangle"),
       34,
       {Kind::ownIcon, "", 0, "", 0}},
      {"meter with text",
       fields("Kempt", "com.emberline.kempt", "hammer.fill", "12%  CPU  ·  4G"),
       40,
       {Kind::meter, "exclamationmark.circle", 11.5, "12% CPU · 4G", 11}},
      {"meter without text",
       fields("Kempt", "", "menubar.rectangle"),
       40,
       {Kind::meter, "exclamationmark.circle", 11.5, "16! CPU \u00B7 Mem", 11}},
      {"wide hammerspoon",
       fields("Hammerspoon", "org.hammerspoon.Hammerspoon", "hammer.fill"),
       65.5,
       {Kind::meter, "exclamationmark.circle", 11.5, "16! CPU \u00B7 Mem", 11}},
      {"narrow hammerspoon",
       fields("Hammerspoon", "org.hammerspoon.Hammerspoon", "hammer.fill"),
       65,
       {Kind::symbol, "hammer.fill", 13, "", 0}},
      {"clock",
       module("Clock", "clock", "Tue Mar 3 9:41 AM"),
       150,
       {Kind::text, "", 0, "Tue Mar 3 9:41 AM", 11.5}},
      {"clock without text",
       module("Clock", "clock"),
       150,
       {Kind::text, "", 0, "Sun Oct 25  8:55 AM", 11.5}},
      {"user switcher",
       module("UserSwitcher", "person.crop.circle", "Ilsen Varrow"),
       60,
       {Kind::text, "", 0, "Ilsen Varrow", 11.5}},
      {"wide module",
       module("Sound", "speaker.wave.2.fill"),
       105.5,
       {Kind::text, "", 0, "Ilsen Varrow", 11.5}},
      {"module just narrow enough",
       module("Sound", "speaker.wave.2.fill"),
       105,
       {Kind::symbol, "speaker.wave.2.fill", 13, "", 0}},
      {"control center",
       module("ControlCenter", "switch.2"),
       30,
       {Kind::symbol, "switch.2", 13, "", 0}},
      {"wifi", module("WiFi", "wifi"), 30, {Kind::symbol, "wifi", 13, "", 0}},
      {"battery",
       module("Battery", "battery.100.bolt"),
       30,
       {Kind::symbol, "battery.100", 14, "", 0}},
      {"spotlight",
       fields("Spotlight", "com.apple.Spotlight", "magnifyingglass"),
       30,
       {Kind::symbol, "magnifyingglass", 13, "", 0}},
      {"short text on the symbol",
       fields("Monitor", "com.example.monitor", "display.2", "CV"),
       30,
       {Kind::symbol, "display.2", 13, "CV", 10.5}},
      {"four characters fit",
       fields("MIDI Monitor", "", "pianokeys", "MIDI"),
       30,
       {Kind::symbol, "pianokeys", 13, "MIDI", 10.5}},
      {"one character of three bytes",
       fields("SwiftBar", "", "waveform.circle.fill", "\u25CF"),
       30,
       {Kind::symbol, "waveform.circle.fill", 13, "\u25CF", 10.5}},
      {"five characters hide nothing",
       fields("Tool", "", "menubar.rectangle", "ABCDE"),
       30,
       {Kind::symbol, "menubar.rectangle", 13, "", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(glyphContent(c.item, c.slotW), c.expected);
  }
}

TEST(GlyphTest, EveryKindDrawsSomething) {
  const MenuBarItemFields items[] = {fields("Wrenfold", "com.emberline.wrenfold", ""),
                                     fields("Kempt", "", "", "9%"), module("Clock", "clock"),
                                     fields("Tool", "", "pianokeys", "MIDI")};
  for (const MenuBarItemFields& item : items) {
    SCOPED_TRACE(item.appName);
    QImage image(QSize(120, 34) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ItemGlyph(MenuBarItemRecord(item), 120).paint(painter, QRectF(0, 0, 120, 34));
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
    }
    EXPECT_GT(inked, 20);
  }
}

TEST(CellTest, TheFirstStateThatHoldsDecoratesTheCell) {
  struct Case {
    std::string name;
    bool selected, hovered, dragging, moved, dropToHide;
    CellDecoration expected;
  };
  const Case cases[] = {
      {"dragged over everything", true, true, true, true, false, CellDecoration::dragged},
      {"dragged down to hide", true, false, true, false, true, CellDecoration::draggedToHide},
      {"moved", false, true, false, true, false, CellDecoration::moved},
      {"moved and selected", true, true, false, true, false, CellDecoration::movedAndSelected},
      {"selected", true, true, false, false, false, CellDecoration::selected},
      {"hovered", false, true, false, false, false, CellDecoration::hovered},
      {"plain", false, false, false, false, false, CellDecoration::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StripCellState state{.item = MenuBarItemRecord(fields("A", "a", "ear")),
                               .isSelected = c.selected,
                               .isHovered = c.hovered,
                               .isDraggingThis = c.dragging,
                               .isMoved = c.moved,
                               .isDropDownToHide = c.dropToHide};
    EXPECT_EQ(cellDecoration(state), c.expected);
  }
}

TEST(CellTest, ADraggedCellFloatsAndFollowsItsOffsetWhileOthersStayInTheirSlots) {
  StripCellState state{.item = MenuBarItemRecord(fields("A", "a", "ear")),
                       .slotW = 30,
                       .dragVisualOffsetX = 12.5,
                       .isDropDownToHide = true};
  StripCellView cell(state, {});
  EXPECT_EQ(cell.contentOffset(), QPointF(0, 8));
  EXPECT_EQ(cell.stackingOrder(), 1);
  state.isMoved = true;
  cell.setState(state);
  EXPECT_EQ(cell.stackingOrder(), 5);
  state.isDraggingThis = true;
  cell.setState(state);
  EXPECT_EQ(cell.contentOffset(), QPointF(12.5, 8));
  EXPECT_EQ(cell.stackingOrder(), 30);
}

// A cell keeps its drawing from frame to frame, so what it shows must follow each state that
// changes it, at the density of whatever it is drawn into rather than its screen's.
TEST(CellTest, ADrawnCellFollowsItsStateAtTheDensityItIsDrawnInto) {
  const MenuBarItemRecord item(fields("A", "a", "ear"));
  StripCellState state{.item = item, .slotW = 30};
  StripCellView cell(state, {});
  cell.resize(30, 34);
  auto blank = [] {
    QImage image(QSize(30, 34) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    return image;
  };
  auto drawn = [&] {
    QImage image = blank();
    cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  QImage glyphAlone = blank();
  QPainter painter(&glyphAlone);
  painter.setRenderHint(QPainter::Antialiasing);
  ItemGlyph(item, 30).paint(painter, QRectF(0, 0, 30, 34));
  painter.end();

  EXPECT_EQ(drawn(), glyphAlone);
  state.isSelected = true;
  cell.setState(state);
  EXPECT_NE(drawn(), glyphAlone);
  state.isSelected = false;
  cell.setState(state);
  EXPECT_EQ(drawn(), glyphAlone);
}

TEST(CellTest, TheToolTipNamesTheItemItsWidthAndWhatThePointerCanDo) {
  MenuBarItemFields item = fields("Kempt", "com.emberline.kempt", "hammer.fill");
  item.width = 41.9;
  const std::string actions =
      " \u00B7 Left-click to select, drag left/right to reorder, drag down to hide, right-click "
      "for System Settings & Uninstall";
  EXPECT_EQ(cellToolTip(item, false), "Kempt (41 pt)" + actions);
  EXPECT_EQ(cellToolTip(item, true),
            "Kempt (41 pt) \u00B7 MOVED (Click Apply to sync macOS bar)" + actions);

  StripCellView cell({.item = MenuBarItemRecord(item)}, {});
  EXPECT_EQ(cell.toolTip().toStdString(), cellToolTip(item, false));
  cell.setState({.item = MenuBarItemRecord(item), .isMoved = true});
  EXPECT_EQ(cell.toolTip().toStdString(), cellToolTip(item, true));
}

TEST(IconBadgeTest, ABadgeNamesItsItemAndAnswersAClick) {
  MenuBarItemFields item = fields("Kempt", "com.emberline.kempt", "hammer.fill");
  item.width = 52.7;
  int taps = 0;
  ItemBadge badge(MenuBarItemRecord(item), true, 20, [&] { ++taps; });
  EXPECT_EQ(badge.toolTip().toStdString(), "Kempt (52pt wide)");
  EXPECT_TRUE(badge.isSelected());
  EXPECT_GE(badge.sizeHint().height(), 20);
  badge.resize(badge.sizeHint());
  QTest::mouseClick(&badge, Qt::LeftButton);
  EXPECT_EQ(taps, 1);
}

class AppIconViewTest : public testing::StudioFixture {};

TEST_F(AppIconViewTest, ControlCenterDrawsTheCyanSymbolAndAnApplicationItsIcon) {
  const MenuBarItemRecord wifi = item("com.apple.controlcenter::WiFi");
  AppIconView controlCenter(program_.store, wifi->pid, "wifi", 24);
  EXPECT_FALSE(controlCenter.showsApplicationIcon());
  EXPECT_EQ(controlCenter.size(), QSize(24, 24));
  const QImage drawn = controlCenter.grab().toImage();
  int cyan = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      cyan += c.blue() > 200 && c.green() > 150 && c.red() < 160;
    }
  }
  EXPECT_GT(cyan, 10);

  const MenuBarItemRecord kempt = item("com.emberline.kempt::item-0");
  AppIconView application(program_.store, kempt->pid, "hammer.fill", 24);
  EXPECT_TRUE(application.showsApplicationIcon());
  EXPECT_FALSE(AppIconView(program_.store, 0, "ear", 24).showsApplicationIcon());
}

}  // namespace
}  // namespace wrenfold
