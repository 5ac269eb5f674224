#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace wrenfold::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of a decoder stops the run like a crash, so libFuzzer keeps the input.
inline void expect(bool holds, const char* promise) {
  if (holds) {
    return;
  }
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace wrenfold::fuzz
