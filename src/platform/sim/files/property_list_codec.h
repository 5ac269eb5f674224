#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/property_list.h"

namespace wrenfold::sim {

// Nesting deeper than this is refused on reading: no real property list comes near it, and a
// crafted file must not exhaust the stack.
inline constexpr int kMaxPropertyListDepth = 512;
// A binary list can name one object from many places, and each mention is a copy for libplist:
// a list that unfolds to more values than this is refused, for no real list comes near it.
inline constexpr std::uint64_t kMaxPropertyListNodes = 20000;

// An XML or binary property list, told apart by the binary header. Absent when the bytes are
// neither, nest too deep, unfold to too many values, hold a value the tree cannot carry (a keyed
// archiver's UID), or a string or key that holds a NUL or is not UTF-8. Integers are signed 64-bit;
// dates keep microseconds from binary lists (libplist truncates them, so a date written back can
// lose one) and whole seconds from XML, which writes no fraction.
std::optional<PropertyList> decodePropertyList(std::string_view bytes);

// Absent when the tree holds what the formats cannot carry: a string or key with a NUL or that
// is not UTF-8, or a date more than 2^31 seconds away from 2001.
std::optional<std::string> encodePropertyListXml(const PropertyList& list);
std::optional<std::string> encodePropertyListBinary(const PropertyList& list);

}  // namespace wrenfold::sim
