#include "model/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace wrenfold {
namespace {

using nlohmann::json;

TEST(ToCompactJson, EscapesSlashesInKeysAndValuesWithoutAddingWhitespace) {
  const json value = {{"a/b", json::array({"x/y", 1})}};
  EXPECT_EQ(toCompactJson(value), R"({"a\/b":["x\/y",1]})");
}

TEST(ToCompactJson, KeepsUtf8AsIsAndReplacesInvalidBytes) {
  EXPECT_EQ(toCompactJson(json("Bühne · Café")), "\"Bühne · Café\"");
  EXPECT_EQ(toCompactJson(json("a\xFF"
                               "b")),
            "\"a\uFFFDb\"");
}

}  // namespace
}  // namespace wrenfold
