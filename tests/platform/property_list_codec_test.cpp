#include "platform/sim/files/property_list_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace wrenfold::sim {
namespace {

using ::testing::Optional;

using Encoder = std::optional<std::string> (*)(const PropertyList&);

struct Format {
  const char* name;
  Encoder encode;
};

const Format kFormats[] = {
    {"xml", encodePropertyListXml},
    {"binary", encodePropertyListBinary},
};

PropertyList text(const char* value) { return PropertyList{std::string(value)}; }

// Every kind of value, with the ones libplist is known to mangle: negative and extreme integers,
// dates before 2001, markup and non-ASCII in text, NUL and 0xFF in data.
PropertyList everyKindOfValue() {
  return PropertyList{PropertyList::Dictionary{
      {"Label", text("com.example.agent")},
      {"Markup & \"quotes\"", text("<Wi\u2011Fi> & caf\u00e9")},
      {"Empty", text("")},
      {"RunAtLoad", PropertyList{true}},
      {"Disabled", PropertyList{false}},
      {"Nice", PropertyList{std::int64_t{-5}}},
      {"Smallest", PropertyList{std::numeric_limits<std::int64_t>::min()}},
      {"Largest", PropertyList{std::numeric_limits<std::int64_t>::max()}},
      {"Position", PropertyList{-1182.25}},
      {"Blob", PropertyList{PropertyList::Data{{0x00, 0x01, 0x7f, 0x80, 0xff}}}},
      {"Installed", PropertyList{PropertyList::Date{820497600.0}}},
      {"BeforeEpoch", PropertyList{PropertyList::Date{-86400.0}}},
      {"ProgramArguments", PropertyList{PropertyList::Array{text("/bin/sh"), text("-c"),
                                                            PropertyList{PropertyList::Array{}}}}},
      {"Nested",
       PropertyList{PropertyList::Dictionary{{"Inner", PropertyList{PropertyList::Dictionary{}}}}}},
  }};
}

TEST(PropertyListCodecTest, EveryValueRoundTripsThroughBothFormats) {
  const PropertyList original = everyKindOfValue();
  for (const auto& format : kFormats) {
    SCOPED_TRACE(format.name);
    const auto bytes = format.encode(original);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_THAT(decodePropertyList(*bytes), Optional(original));
  }
}

TEST(PropertyListCodecTest, BinaryKeepsFractionsOfSecondsInDates) {
  for (const double seconds : {700000000.5, -99.75}) {
    SCOPED_TRACE(seconds);
    const PropertyList date{PropertyList::Date{seconds}};
    const auto bytes = encodePropertyListBinary(PropertyList{PropertyList::Array{date}});
    ASSERT_TRUE(bytes.has_value());
    EXPECT_THAT(decodePropertyList(*bytes), Optional(PropertyList{PropertyList::Array{date}}));
  }
}

// A binary list with the "-" of its one key or value replaced, as a crafted file would have it.
std::string binaryWithReplacedByte(const char* key, const char* value, char replacement) {
  std::string bytes =
      *encodePropertyListBinary(PropertyList{PropertyList::Dictionary{{key, text(value)}}});
  bytes[bytes.find('-')] = replacement;
  return bytes;
}

void appendBigEndian(std::string& bytes, std::uint64_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift & 0xFF);
  }
}

// A hand-made binary list of `levels` arrays, each naming the next `width` times (or, past the
// last level, `lastNames`), with 4-byte offsets and references.
std::string binaryArrays(std::uint64_t levels, int width, std::optional<std::uint64_t> lastNames) {
  std::string objects;
  std::string table;
  for (std::uint64_t level = 0; level < levels; ++level) {
    appendBigEndian(table, 8 + objects.size(), 4);
    const bool last = level + 1 == levels;
    const int count = last ? (lastNames ? 1 : 0) : width;
    objects += static_cast<char>(0xA0 | count);
    for (int reference = 0; reference < count; ++reference) {
      appendBigEndian(objects, last ? *lastNames : level + 1, 4);
    }
  }
  std::string trailer = std::string(6, '\0') + "\x04\x04";
  appendBigEndian(trailer, levels, 8);
  appendBigEndian(trailer, 0, 8);
  appendBigEndian(trailer, 8 + objects.size(), 8);
  return "bplist00" + objects + table + trailer;
}

TEST(PropertyListCodecTest, DecodesBinaryListsUpToTheirLimits) {
  const auto deepest = decodePropertyList(binaryArrays(kMaxPropertyListDepth + 1, 1, {}));
  ASSERT_TRUE(deepest.has_value());
  EXPECT_EQ(deepest->asArray()->size(), 1u);
  // 2^14 - 1 values, every array but the last naming the next one twice.
  EXPECT_TRUE(decodePropertyList(binaryArrays(14, 2, {})).has_value());
}

TEST(PropertyListCodecTest, RefusesBytesThatAreNoPropertyList) {
  const std::string binary = *encodePropertyListBinary(everyKindOfValue());
  const std::string xmlDictionary = "<plist version=\"1.0\"><dict><key>";
  std::string deep;
  for (int level = 0; level <= kMaxPropertyListDepth + 1; ++level) {
    deep += "<array>";
  }
  for (int level = 0; level <= kMaxPropertyListDepth + 1; ++level) {
    deep += "</array>";
  }
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "Label = com.example.agent;"},
      {"unterminated xml", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Label"},
      {"truncated binary", binary.substr(0, binary.size() / 2)},
      {"binary header only", "bplist00"},
      {"nested too deep", "<plist version=\"1.0\">" + deep + "</plist>"},
      {"binary string not UTF-8", binaryWithReplacedByte("Label", "caf-", '\xdf')},
      {"binary string with a NUL", binaryWithReplacedByte("Label", "a-b", '\0')},
      {"binary key with a NUL", binaryWithReplacedByte("La-bel", "ab", '\0')},
      {"binary nested too deep", binaryArrays(kMaxPropertyListDepth + 2, 1, {})},
      {"binary nested deeper than libplist's stack reaches", binaryArrays(100000, 1, {})},
      {"binary unfolding to 2^40 values", binaryArrays(40, 2, {})},
      {"binary array holding itself", binaryArrays(3, 1, 0)},
      {"binary reference past the objects", binaryArrays(3, 1, 3)},
      {"xml string not UTF-8", xmlDictionary + "L</key><string>caf\xe9</string></dict></plist>"},
      {"xml key not UTF-8", xmlDictionary + "\xc0\xaf</key><true/></dict></plist>"},
      {"xml string with a NUL",
       xmlDictionary + "L</key><string>a" + std::string(1, '\0') + "b</string></dict></plist>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodePropertyList(c.bytes), std::nullopt);
  }
}

TEST(PropertyListCodecTest, RefusesToEncodeWhatTheFormatsCannotCarry) {
  const PropertyList cases[] = {
      PropertyList{std::string("a\0b", 3)},
      PropertyList{PropertyList::Dictionary{{std::string("k\0", 2), text("v")}}},
      PropertyList{PropertyList::Array{text("caf\xe9")}},
      PropertyList{PropertyList::Dictionary{{"\xed\xa0\x80", text("v")}}},
      PropertyList{PropertyList::Array{PropertyList{PropertyList::Date{1e12}}}},
      PropertyList{PropertyList::Date{std::numeric_limits<double>::quiet_NaN()}},
  };
  for (const auto& list : cases) {
    for (const auto& format : kFormats) {
      SCOPED_TRACE(format.name);
      EXPECT_EQ(format.encode(list), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace wrenfold::sim
