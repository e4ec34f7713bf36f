// Little-endian field access for the fixed binary layouts (save file records, grids).
#pragma once

#include <cstdint>

inline void put_i32(uint8_t* out, int32_t v) {
  // Shifting an unsigned copy keeps negative values well defined: -2 becomes 0xFFFFFFFE and is
  // stored as FE FF FF FF.
  uint32_t u = static_cast<uint32_t>(v);
  out[0] = static_cast<uint8_t>(u);
  out[1] = static_cast<uint8_t>(u >> 8);
  out[2] = static_cast<uint8_t>(u >> 16);
  out[3] = static_cast<uint8_t>(u >> 24);
}

inline int32_t get_i32(const uint8_t* in) {
  // Each byte is widened to unsigned before its shift; a top byte of 0x80 or more would not fit a
  // signed int.
  return static_cast<int32_t>(uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 |
                              uint32_t{in[3]} << 24);
}

inline void put_u16(uint8_t* out, uint16_t v) {
  out[0] = static_cast<uint8_t>(v);
  out[1] = static_cast<uint8_t>(v >> 8);
}

inline uint16_t get_u16(const uint8_t* in) {
  return static_cast<uint16_t>(in[0] | in[1] << 8);
}
