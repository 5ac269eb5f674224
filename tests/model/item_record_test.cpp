#include "model/item_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace wrenfold {
namespace {

std::shared_ptr<const Image> snapshot(std::uint8_t red) {
  return std::make_shared<const Image>(Image{1, 1, 1, 1, {red, 0, 0, 255}});
}

MenuBarItemFields sampleFields() {
  MenuBarItemFields fields;
  fields.id = "com.example.app::item-0";
  fields.pid = 42;
  fields.windowID = 7;
  fields.bundleId = "com.example.app";
  fields.appName = "Example";
  fields.itemTitle = "Title";
  fields.itemDescription = "Description";
  fields.x = 1;
  fields.y = 2;
  fields.width = 3;
  fields.height = 4;
  fields.controlCenterDefaultsKey = "Sound";
  fields.fallbackSymbol = "circle";
  fields.shortBadgeText = "EX";
  fields.liveSnapshot = snapshot(10);
  fields.axElement = AccessibilityElement{5};
  return fields;
}

TEST(MenuBarItemFields, EqualWhenSnapshotsHoldEqualPicturesOrAreBothAbsent) {
  MenuBarItemFields a = sampleFields();
  MenuBarItemFields b = sampleFields();
  EXPECT_EQ(a, b);
  EXPECT_EQ(MenuBarItemRecord(a), MenuBarItemRecord(b));
  a.liveSnapshot = nullptr;
  b.liveSnapshot = nullptr;
  EXPECT_EQ(a, b);
}

TEST(MenuBarItemFields, EveryFieldTakesPartInEquality) {
  const std::vector<std::pair<const char*, std::function<void(MenuBarItemFields&)>>> changes = {
      {"id", [](auto& f) { f.id = "other"; }},
      {"pid", [](auto& f) { f.pid = 43; }},
      {"windowID", [](auto& f) { f.windowID = 8; }},
      {"bundleId", [](auto& f) { f.bundleId = "other"; }},
      {"appName", [](auto& f) { f.appName = "other"; }},
      {"itemTitle", [](auto& f) { f.itemTitle = "other"; }},
      {"itemDescription", [](auto& f) { f.itemDescription = "other"; }},
      {"x", [](auto& f) { f.x = 9; }},
      {"y", [](auto& f) { f.y = 9; }},
      {"width", [](auto& f) { f.width = 9; }},
      {"height", [](auto& f) { f.height = 9; }},
      {"isBehindNotchOrOffscreen", [](auto& f) { f.isBehindNotchOrOffscreen = true; }},
      {"isOwnAppDefault", [](auto& f) { f.isOwnAppDefault = true; }},
      {"isSystemControlCenter", [](auto& f) { f.isSystemControlCenter = true; }},
      {"module key absent", [](auto& f) { f.controlCenterDefaultsKey.reset(); }},
      {"module key empty", [](auto& f) { f.controlCenterDefaultsKey = ""; }},
      {"fallbackSymbol", [](auto& f) { f.fallbackSymbol = "other"; }},
      {"shortBadgeText", [](auto& f) { f.shortBadgeText = ""; }},
      {"other picture", [](auto& f) { f.liveSnapshot = snapshot(11); }},
      {"no picture", [](auto& f) { f.liveSnapshot = nullptr; }},
      {"other element", [](auto& f) { f.axElement = AccessibilityElement{6}; }},
      {"no element", [](auto& f) { f.axElement.reset(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    MenuBarItemFields changed = sampleFields();
    change(changed);
    EXPECT_NE(changed, sampleFields());
    EXPECT_NE(sampleFields(), changed);
  }
}

}  // namespace
}  // namespace wrenfold
