// The 16-bit screen formats as 8-bit red, green and blue.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Every channel is widened so that full intensity stays full (31 -> 255, 63 -> 255).
inline std::array<uint8_t, 3> rgb888(uint16_t p, bool is565) {
  auto widen5 = [](unsigned v) { return static_cast<uint8_t>(v << 3 | v >> 2); };
  auto widen6 = [](unsigned v) { return static_cast<uint8_t>(v << 2 | v >> 4); };
  if (is565) return {widen5(p >> 11 & 31), widen6(p >> 5 & 63), widen5(p & 31)};
  return {widen5(p >> 10 & 31), widen5(p >> 5 & 31), widen5(p & 31)};
}

}  // namespace platform
