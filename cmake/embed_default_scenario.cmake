# Writes OUTPUT, a C++ source defining defaultScenarioText() with the bytes of INPUT. Bytes, not
# a raw string literal, so that no text in the scenario can end the literal early.
file(READ ${INPUT} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from scenarios/default.json at build time; edit that file instead.
#include \"platform/sim/scenario/default_scenario.h\"

namespace wrenfold::sim {
namespace {

constexpr char kText[] = {
    ${bytes}'\\0'};

}  // namespace

std::string_view defaultScenarioText() {
  return {kText, sizeof kText - 1};
}

}  // namespace wrenfold::sim
")
