// The per-channel averages of the translucent routines, written once for a single pixel and for
// blocks of any width, and the row loop that applies them to a picture a block at a time (the
// one-colour fill is gfx/colour_blend.cpp). The averages are always inlined, so that a loop
// compiled for a wider processor keeps them in its own registers.
//
// Every intermediate stays within 16 bits, so the same formula runs in 16-bit vector lanes: the
// red halves are added rather than the reds, which is exact because both are multiples of 0x800.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// An RGB555 colour as the display takes it: on an RGB565 display red and green move up one bit
// and the lowest green bit is 0.
constexpr uint16_t display_colour(uint16_t colour555, bool is565) {
  return is565 ? static_cast<uint16_t>((colour555 & 0x7FE0) * 2 + (colour555 & 0x1F)) : colour555;
}

typedef uint16_t PixelBlock __attribute__((vector_size(16)));
constexpr int PIXEL_BLOCK = 8;

// Source and destination both RGB565; the lowest green bit of the result is always 0.
template <typename T>
__attribute__((always_inline)) inline T average_565(T s, T d) {
  return ((((s & 0xF800) >> 1) + ((d & 0xF800) >> 1)) & 0xF800) |
         ((((s & 0x07C0) + (d & 0x07C0)) >> 1) & 0x07C0) | ((((s & 0x1F) + (d & 0x1F)) >> 1) & 0x1F);
}

// An RGB565 source over an RGB555 destination.
template <typename T>
__attribute__((always_inline)) inline T average_565_on_555(T s, T d) {
  return (((((s & 0xF800) >> 1) + (d & 0x7C00)) >> 1) & 0x7C00) |
         (((((s & 0x07C0) >> 1) + (d & 0x03E0)) >> 1) & 0x03E0) |
         ((((s & 0x1F) + (d & 0x1F)) >> 1) & 0x1F);
}

// Source and destination both RGB555.
template <typename T>
__attribute__((always_inline)) inline T average_555(T s, T d) {
  return ((((s & 0x7C00) + (d & 0x7C00)) >> 1) & 0x7C00) |
         ((((s & 0x3E0) + (d & 0x3E0)) >> 1) & 0x3E0) | ((((s & 0x1F) + (d & 0x1F)) >> 1) & 0x1F);
}

// dst[i] = f(src pixel i, dst[i]) for n pixels; src holds little-endian 16-bit pixels (any
// alignment). f is called with PixelBlock and with uint32_t.
template <typename F>
inline void blend_row(uint16_t* dst, const uint8_t* src, int n, F f) {
  int i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + PIXEL_BLOCK <= n; i += PIXEL_BLOCK) {
      PixelBlock s, d;
      std::memcpy(&s, src + 2 * i, sizeof s);
      std::memcpy(&d, dst + i, sizeof d);
      d = f(s, d);
      std::memcpy(dst + i, &d, sizeof d);
    }
  }
  for (; i < n; ++i) {
    uint32_t s = src[2 * i] | (src[2 * i + 1] << 8);
    dst[i] = static_cast<uint16_t>(f(s, static_cast<uint32_t>(dst[i])));
  }
}
