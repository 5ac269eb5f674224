#include "platform/sim/files/property_list_codec.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/sim/files/binary_list_check.h"
#include "platform/sim/files/utf8_text.h"

namespace wrenfold::sim {
namespace {

// Memory that libplist hands out with malloc: strings, data, iterators and encoded documents.
struct FreeMallocedMemory {
  void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using Malloced = std::unique_ptr<T, FreeMallocedMemory>;

struct FreeNode {
  void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, FreeNode>;

std::optional<PropertyList> fromNode(plist_t node, int depth);

bool isWritableText(const std::string& text) {
  return text.find('\0') == std::string::npos && isValidUtf8(text);
}

std::optional<PropertyList> fromArray(plist_t node, int depth) {
  PropertyList::Array array;
  const std::uint32_t size = plist_array_get_size(node);
  array.reserve(size);
  for (std::uint32_t index = 0; index < size; ++index) {
    auto element = fromNode(plist_array_get_item(node, index), depth + 1);
    if (!element) {
      return std::nullopt;
    }
    array.push_back(std::move(*element));
  }
  return PropertyList{std::move(array)};
}

std::optional<PropertyList> fromDictionary(plist_t node, int depth) {
  plist_dict_iter rawIterator = nullptr;
  plist_dict_new_iter(node, &rawIterator);
  const Malloced<void> iterator(rawIterator);
  PropertyList::Dictionary dictionary;
  for (;;) {
    char* rawKey = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(node, rawIterator, &rawKey, &value);
    const Malloced<char> key(rawKey);
    if (value == nullptr) {
      return PropertyList{std::move(dictionary)};
    }
    auto decoded = fromNode(value, depth + 1);
    if (!decoded || key == nullptr || !isWritableText(key.get())) {
      return std::nullopt;
    }
    dictionary.insert_or_assign(key.get(), std::move(*decoded));
  }
}

// libplist's copying getter aborts the process on a string with a NUL inside, which both
// formats can smuggle in, and it passes through bytes that are not UTF-8: the tree holds neither.
std::optional<PropertyList> fromString(plist_t node) {
  std::uint64_t length = 0;
  const char* raw = plist_get_string_ptr(node, &length);
  std::string value = raw != nullptr ? std::string(raw, length) : std::string();
  if (!isWritableText(value)) {
    return std::nullopt;
  }
  return PropertyList{std::move(value)};
}

std::optional<PropertyList> fromData(plist_t node) {
  char* raw = nullptr;
  std::uint64_t length = 0;
  plist_get_data_val(node, &raw, &length);
  const Malloced<char> data(raw);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw);
  return PropertyList{PropertyList::Data{{bytes, bytes + (raw != nullptr ? length : 0)}}};
}

std::optional<PropertyList> fromDate(plist_t node) {
  std::int32_t seconds = 0;
  std::int32_t microseconds = 0;
  plist_get_date_val(node, &seconds, &microseconds);
  // libplist 2.2.0 splits the date into whole seconds truncated toward zero and the fraction's
  // magnitude, so the fraction takes the sign of the seconds.
  const double fraction = microseconds / 1e6;
  return PropertyList{PropertyList::Date{seconds + (seconds < 0 ? -fraction : fraction)}};
}

std::optional<PropertyList> fromScalar(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return PropertyList{value != 0};
    }
    case PLIST_UINT: {
      // Every integer comes back unsigned; a negative one is its two's complement.
      std::uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return PropertyList{static_cast<std::int64_t>(value)};
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return PropertyList{value};
    }
    case PLIST_STRING:
      return fromString(node);
    case PLIST_DATA:
      return fromData(node);
    case PLIST_DATE:
      return fromDate(node);
    default:
      return std::nullopt;
  }
}

std::optional<PropertyList> fromNode(plist_t node, int depth) {
  if (node == nullptr || depth > kMaxPropertyListDepth) {
    return std::nullopt;
  }
  switch (plist_get_node_type(node)) {
    case PLIST_ARRAY:
      return fromArray(node, depth);
    case PLIST_DICT:
      return fromDictionary(node, depth);
    default:
      return fromScalar(node);
  }
}

Node toNode(const PropertyList& list);

Node toArray(const PropertyList::Array& array) {
  Node node(plist_new_array());
  for (const auto& element : array) {
    Node child = toNode(element);
    if (!child) {
      return nullptr;
    }
    plist_array_append_item(node.get(), child.release());
  }
  return node;
}

Node toDictionary(const PropertyList::Dictionary& dictionary) {
  Node node(plist_new_dict());
  for (const auto& [key, value] : dictionary) {
    Node child = toNode(value);
    if (!child || !isWritableText(key)) {
      return nullptr;
    }
    plist_dict_set_item(node.get(), key.c_str(), child.release());
  }
  return node;
}

Node toDate(const PropertyList::Date& date) {
  const double seconds = std::trunc(date.secondsSince2001);
  if (!(std::abs(seconds) <= std::numeric_limits<std::int32_t>::max())) {
    return nullptr;
  }
  // libplist adds the two parts back together, so a negative fraction stays exact.
  const double microseconds = std::round((date.secondsSince2001 - seconds) * 1e6);
  return Node(
      plist_new_date(static_cast<std::int32_t>(seconds), static_cast<std::int32_t>(microseconds)));
}

Node toNode(const PropertyList& list) {
  return std::visit(
      [](const auto& value) -> Node {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
          return Node(plist_new_bool(value ? 1 : 0));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return Node(plist_new_uint(static_cast<std::uint64_t>(value)));
        } else if constexpr (std::is_same_v<T, double>) {
          return Node(plist_new_real(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
          return isWritableText(value) ? Node(plist_new_string(value.c_str())) : nullptr;
        } else if constexpr (std::is_same_v<T, PropertyList::Data>) {
          return Node(plist_new_data(reinterpret_cast<const char*>(value.bytes.data()),
                                     value.bytes.size()));
        } else if constexpr (std::is_same_v<T, PropertyList::Date>) {
          return toDate(value);
        } else if constexpr (std::is_same_v<T, PropertyList::Array>) {
          return toArray(value);
        } else {
          return toDictionary(value);
        }
      },
      list.value);
}

using Writer = void (*)(plist_t, char**, std::uint32_t*);

std::optional<std::string> encode(const PropertyList& list, Writer write) {
  const Node node = toNode(list);
  if (!node) {
    return std::nullopt;
  }
  char* raw = nullptr;
  std::uint32_t length = 0;
  write(node.get(), &raw, &length);
  const Malloced<char> document(raw);
  if (raw == nullptr) {
    return std::nullopt;
  }
  return std::string(raw, length);
}

}  // namespace

std::optional<PropertyList> decodePropertyList(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  const auto size = static_cast<std::uint32_t>(bytes.size());
  if (plist_is_binary(bytes.data(), size) &&
      !isSafeBinaryList(bytes, {kMaxPropertyListDepth, kMaxPropertyListNodes})) {
    return std::nullopt;
  }
  plist_t raw = nullptr;
  plist_from_memory(bytes.data(), size, &raw);
  const Node root(raw);
  return fromNode(root.get(), 0);
}

std::optional<std::string> encodePropertyListXml(const PropertyList& list) {
  return encode(list, plist_to_xml);
}

std::optional<std::string> encodePropertyListBinary(const PropertyList& list) {
  return encode(list, plist_to_bin);
}

}  // namespace wrenfold::sim
