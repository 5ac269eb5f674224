#include "platform/sim/tools/login_item_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wrenfold::sim {
namespace {

using Names = std::optional<std::vector<std::string>>;

TEST(LoginItemScriptTest, ReadsTheNamesOfTheDeleteScriptByAppleScriptLiteralRules) {
  const struct {
    const char* name;
    std::string script;
    Names names;
  } cases[] = {
      {"two names",
       R"(tell application "System Events" to delete (every login item whose name is "Kempt" or name is "Kempt Helper"))",
       std::vector<std::string>{"Kempt", "Kempt Helper"}},
      {"one name, keywords in any case, spread over lines",
       "TELL Application \"system events\"\n to Delete(Every login item WHOSE name IS \"A\")",
       std::vector<std::string>{"A"}},
      {"escapes",
       R"(tell application "System Events" to delete (every login item whose name is "a\"b\\c\td" or name is "" or name is "x"))",
       std::vector<std::string>{"a\"b\\c\td", "", "x"}},
      {"unknown escape",
       R"(tell application "System Events" to delete (every login item whose name is "a\qb"))",
       std::nullopt},
      {"unterminated literal",
       R"(tell application "System Events" to delete (every login item whose name is "A))",
       std::nullopt},
      {"a backslash that escapes the closing quote",
       R"(tell application "System Events" to delete (every login item whose name is "A\"))",
       std::nullopt},
      {"curly quote inside a literal",
       "tell application \"System Events\" to delete (every login item whose name is \"A\u201D\")",
       std::nullopt},
      {"text after the script",
       R"(tell application "System Events" to delete (every login item whose name is "A") beep)",
       std::nullopt},
      {"no closing parenthesis",
       R"(tell application "System Events" to delete (every login item whose name is "A" or)",
       std::nullopt},
      {"another condition",
       R"(tell application "System Events" to delete (every login item whose path is "A"))",
       std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseLoginItemDeleteScript(c.script), c.names);
  }
}

}  // namespace
}  // namespace wrenfold::sim
