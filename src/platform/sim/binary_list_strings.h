#pragma once

#include <string_view>

namespace wrenfold::sim {

// Whether every string object of a binary property list ("bplist00…") is free of NUL characters,
// judged from the list's own trailer and offset table. False too when that structure does not
// hold together, so a caller that refuses on false never hands such bytes on.
//
// libplist 2.2.0 aborts the whole process when it is asked for a dictionary key that holds a NUL,
// and has no way to ask for a key's length: such lists must be refused before it parses them.
bool binaryListStringsAreNulFree(std::string_view bytes);

}  // namespace wrenfold::sim
