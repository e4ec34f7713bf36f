// Widening the game's 16-bit screen (RGB565 or RGB555) into the 32-bit pixels of a window or a
// texture, with each channel's top bits repeated into the low ones so that white stays white.
#pragma once

#include <cstdint>

namespace platform {

// Where the three 8-bit channels sit in a 32-bit pixel, and the bits every pixel also carries
// (an opaque alpha, or nothing).
struct PixelLayout {
  int red_shift = 16;
  int green_shift = 8;
  int blue_shift = 0;
  uint32_t fixed_bits = 0;
};

using RowConverter = void (*)(uint32_t* dst, const uint16_t* src, int n, const PixelLayout& layout);

// The widening loop for one pixel format, picked once for this processor.
RowConverter row_converter(bool is565);

// Brings one row of the window (dst) and the row kept of the frame shown (kept) up to date with
// the row src: the blocks of pixels that differ from kept (all of them when `whole`) are copied
// into kept and widened into dst, each pixel shown as `factor` x `factor` pixels (rows of dst
// `dst_pitch` pixels apart); the rest of dst and kept is left alone. True when anything differed.
using RowUpdater = bool (*)(uint32_t* dst, int dst_pitch, int factor, uint16_t* kept,
                            const uint16_t* src, int n, bool whole, const PixelLayout& layout);
RowUpdater row_updater(bool is565);

// Repeats each of the n pixels of src `factor` times side by side into dst (n * factor pixels).
void widen_row(uint32_t* dst, const uint32_t* src, int n, int factor);

}  // namespace platform
