#include "update/versions_manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wrenfold {
namespace {

using ::testing::Optional;

constexpr char kDigest[] = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

TEST(VersionsManifestTest, DecodesEveryProductWithItsOptionalKeys) {
  const auto manifest = decodeVersionsManifest(R"({
    "updatedAt": "2026-12-01T10:00:00Z",
    "products": {
      "wrenfold": {"version": "v1.2.0", "notes": "Faster scans.",
                   "downloadURL": "https://updates.wrenfold.app/wrenfold-1.2.0.zip",
                   "pageURL": "https://updates.wrenfold.app/wrenfold", "sha256": ")" +
                                               std::string(kDigest) + R"(",
                   "channel": "stable"},
      "kempt": {"version": "3.1", "notes": "", "downloadURL": "https://example.org/k.zip",
                "pageURL": null}
    }})");

  ASSERT_TRUE(manifest.has_value());
  EXPECT_THAT(manifest->updatedAt, Optional(std::string("2026-12-01T10:00:00Z")));
  EXPECT_EQ(
      manifest->products.at("wrenfold"),
      (ReleaseInfo{"v1.2.0", "Faster scans.", "https://updates.wrenfold.app/wrenfold-1.2.0.zip",
                   "https://updates.wrenfold.app/wrenfold", kDigest}));
  EXPECT_EQ(manifest->products.at("kempt"), (ReleaseInfo{"3.1", "", "https://example.org/k.zip"}));
}

TEST(VersionsManifestTest, RejectsTheWholeDocumentForOneFaultyKey) {
  const std::string good = R"("version": "1.0", "notes": "n", "downloadURL": "https://d/x.zip")";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"products\": "},
      {"not an object", "[]"},
      {"no products", R"({"updatedAt": "today"})"},
      {"products not an object", R"({"products": []})"},
      {"updatedAt not a string", R"({"updatedAt": 3, "products": {}})"},
      {"an entry not an object", R"({"products": {"wrenfold": "1.0"}})"},
      {"lacking notes", R"({"products": {"wrenfold": {"version": "1.0", "downloadURL": "u"}}})"},
      {"notes null", R"({"products": {"wrenfold": {"version": "1.0", "notes": null,
                                                   "downloadURL": "u"}}})"},
      {"version a number", R"({"products": {"wrenfold": {"version": 1.0, "notes": "n",
                                                         "downloadURL": "u"}}})"},
      {"pageURL a number", R"({"products": {"wrenfold": {)" + good + R"(, "pageURL": 1}}})"},
      {"sha256 not a digest", R"({"products": {"wrenfold": {)" + good + R"(, "sha256": "abc"}}})"},
      {"another product faulty",
       R"({"products": {"wrenfold": {)" + good + R"(}, "kempt": {"version": "2"}}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeVersionsManifest(c.text), std::nullopt);
  }
}

}  // namespace
}  // namespace wrenfold
