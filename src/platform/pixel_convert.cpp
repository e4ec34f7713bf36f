/*
 * Widens rows of 16-bit pixels to 32 bits and, when updating a picture, rewrites only the blocks
 * that differ from a kept copy unless told to do the whole row. row_converter and row_updater hand
 * out a function for the pixel format and processor; it passes the format as a template argument
 * to widen_any or update_any, which settle the order of red and blue from the layout. The two
 * common layouts go sixteen pixels at a time through widen_16_quarters, while other layouts and
 * row ends go through widen_pixels. No state is held here: the kept row belongs to the caller, and
 * the buffers of one call must not overlap.
 */
#include "platform/pixel_convert.h"

#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// Eight pixels a step: the 16-bit pixels are widened to 32-bit lanes, split into channels, each
// channel stretched to 8 bits and shifted to its place.
typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint32_t U32x8 __attribute__((vector_size(32)));

// One pixel at a time, for row ends that fill no vector. Repeating the top bits stretches the
// range end to end: five-bit 31 gives 248 | 7 = 255 and 16 gives 128 | 4 = 132, while six-bit 63
// gives 252 | 3 = 255.
template <bool IS565>
__attribute__((always_inline)) inline uint32_t widen_one(uint32_t p, const PixelLayout& l) {
  const uint32_t r = IS565 ? p >> 11 & 31 : p >> 10 & 31;
  const uint32_t g = IS565 ? p >> 5 & 63 : p >> 5 & 31;
  const uint32_t b = p & 31;
  const uint32_t g8 = IS565 ? (g << 2 | g >> 4) : (g << 3 | g >> 2);
  return l.fixed_bits | (r << 3 | r >> 2) << l.red_shift | g8 << l.green_shift |
         (b << 3 | b >> 2) << l.blue_shift;
}

// Takes any shifts, since the channels are placed at run time. For n = 13 the vector loop does
// pixels 0 to 7 and the last loop 8 to 12 through widen_one, whose arithmetic must match the
// loop's or a row's end would differ in colour.
template <bool IS565>
__attribute__((always_inline)) inline void widen_pixels(uint32_t* __restrict dst,
                                                        const uint16_t* __restrict src, int n,
                                                        const PixelLayout& l) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    U16x8 s;
    // Copied by memcpy because src need not be aligned to 16 bytes, which a load through a cast
    // pointer would assume.
    std::memcpy(&s, src + i, sizeof s);
    // Widened before the shifts: in 16-bit lanes a channel shifted by 16 or more would be lost.
    const U32x8 p = __builtin_convertvector(s, U32x8);
    const U32x8 r = IS565 ? p >> 11 & 31 : p >> 10 & 31;
    const U32x8 g = IS565 ? p >> 5 & 63 : p >> 5 & 31;
    const U32x8 b = p & 31;
    const U32x8 g8 = IS565 ? (g << 2 | g >> 4) : (g << 3 | g >> 2);
    const U32x8 out = l.fixed_bits | (r << 3 | r >> 2) << l.red_shift | g8 << l.green_shift |
                      (b << 3 | b >> 2) << l.blue_shift;
    std::memcpy(dst + i, &out, sizeof out);
  }
  for (; i < n; ++i) dst[i] = widen_one<IS565>(src[i], l);
}

// The usual layout (red, green, blue from the top byte down to the lowest, as X11 windows and
// OpenGL textures have it) takes sixteen pixels a step: the channels are worked out in 16-bit
// lanes, then the green-blue and the alpha-red halves are interleaved into 32-bit pixels. So does
// the same layout with red and blue swapped (a browser canvas's bytes: red, green, blue, alpha).
typedef uint16_t U16x16 __attribute__((vector_size(32)));

typedef uint32_t U32x4 __attribute__((vector_size(16)));

// Sixteen 32-bit pixels, four in each quarter.
struct Quarters {
  U32x4 q0, q1, q2, q3;
};

// Shifts the whole pixel so that a channel lands in place, then masks off its neighbours. RGB565
// red needs no mask on its low part, as p >> 13 leaves just three bits; RGB555 needs & 7 because
// bit 15 may be set. For 0xF800 in RGB565, r8 is 0xF8 | 7 = 0xFF and g8 and b8 are 0.
template <bool IS565, bool SWAPPED>
__attribute__((always_inline)) inline Quarters widen_16_quarters(U16x16 p, uint16_t top) {
  const U16x16 r8 = IS565 ? ((p >> 8 & 0xF8) | p >> 13) : ((p >> 7 & 0xF8) | (p >> 12 & 7));
  const U16x16 g8 = IS565 ? ((p >> 3 & 0xFC) | (p >> 9 & 3)) : ((p >> 2 & 0xF8) | (p >> 7 & 7));
  const U16x16 b8 = (p << 3 & 0xF8) | (p >> 2 & 7);
  // low becomes bits 0 to 15 of the pixel and high bits 16 to 31. Pure red with top = 0xFF00 gives
  // low 0x0000 and high 0xFFFF, so 0xFFFF0000; with SWAPPED it gives low 0x00FF and high 0xFF00,
  // so 0xFF0000FF.
  const U16x16 low = g8 << 8 | (SWAPPED ? r8 : b8);
  const U16x16 high = (SWAPPED ? b8 : r8) | top;
  // Interleaved a quarter at a time, which maps onto the processor's word unpacking.
  const U16x8 low0 = __builtin_shufflevector(low, low, 0, 1, 2, 3, 4, 5, 6, 7);
  const U16x8 low1 = __builtin_shufflevector(low, low, 8, 9, 10, 11, 12, 13, 14, 15);
  const U16x8 high0 = __builtin_shufflevector(high, high, 0, 1, 2, 3, 4, 5, 6, 7);
  const U16x8 high1 = __builtin_shufflevector(high, high, 8, 9, 10, 11, 12, 13, 14, 15);
  // Indices from 8 up pick from the second vector, so each low lane is followed by its high lane;
  // read as little-endian 32-bit lanes that is high << 16 | low. q0 holds pixels 0 to 3, q1 4 to
  // 7, q2 8 to 11 and q3 12 to 15.
  const U16x8 q0 = __builtin_shufflevector(low0, high0, 0, 8, 1, 9, 2, 10, 3, 11);
  const U16x8 q1 = __builtin_shufflevector(low0, high0, 4, 12, 5, 13, 6, 14, 7, 15);
  const U16x8 q2 = __builtin_shufflevector(low1, high1, 0, 8, 1, 9, 2, 10, 3, 11);
  const U16x8 q3 = __builtin_shufflevector(low1, high1, 4, 12, 5, 13, 6, 14, 7, 15);
  return Quarters{reinterpret_cast<U32x4>(q0), reinterpret_cast<U32x4>(q1),
                  reinterpret_cast<U32x4>(q2), reinterpret_cast<U32x4>(q3)};
}

template <bool IS565, bool SWAPPED>
__attribute__((always_inline)) inline void widen_16_xrgb(uint32_t* __restrict dst, U16x16 p,
                                                         uint16_t top) {
  const Quarters w = widen_16_quarters<IS565, SWAPPED>(p, top);
  std::memcpy(dst, &w.q0, sizeof w.q0);
  std::memcpy(dst + 4, &w.q1, sizeof w.q1);
  std::memcpy(dst + 8, &w.q2, sizeof w.q2);
  std::memcpy(dst + 12, &w.q3, sizeof w.q3);
}

// The low 24 fixed bits must be zero because the sixteen-pixel path carries only fixed_bits >> 16
// along: a bit below 16 would be lost there yet kept by widen_pixels at the row's end.
inline bool is_xrgb(const PixelLayout& l) {
  return l.red_shift == 16 && l.green_shift == 8 && l.blue_shift == 0 && (l.fixed_bits & 0xFFFFFF) == 0;
}
inline bool is_xbgr(const PixelLayout& l) {
  return l.red_shift == 0 && l.green_shift == 8 && l.blue_shift == 16 && (l.fixed_bits & 0xFFFFFF) == 0;
}

// SWAPPED may be true only when is_xbgr holds; widen_any has checked that and it is not tested
// again here. For a layout that is neither of the two, i stays 0 and widen_pixels does the whole
// row. With n = 45 in a common layout, 32 pixels go by sixteens, 8 in one step of eight and 5
// singly.
template <bool IS565, bool SWAPPED>
__attribute__((always_inline)) inline void widen_rows(uint32_t* __restrict dst,
                                                      const uint16_t* __restrict src, int n,
                                                      const PixelLayout& l) {
  int i = 0;
  if (SWAPPED || is_xrgb(l)) {
    const auto top = static_cast<uint16_t>(l.fixed_bits >> 16);
    for (; i + 16 <= n; i += 16) {
      U16x16 p;
      std::memcpy(&p, src + i, sizeof p);
      widen_16_xrgb<IS565, SWAPPED>(dst + i, p, top);
    }
  }
  widen_pixels<IS565>(dst + i, src + i, n - i, l);
}

// Tests for the swapped layout once per row and turns the answer into a template argument, so that
// the order of red and blue costs no branch inside the loops.
template <bool IS565>
__attribute__((always_inline)) inline void widen_any(uint32_t* __restrict dst,
                                                     const uint16_t* __restrict src, int n,
                                                     const PixelLayout& l) {
  if (is_xbgr(l)) widen_rows<IS565, true>(dst, src, n, l);
  else widen_rows<IS565, false>(dst, src, n, l);
}

// Each of the n pixels of src `factor` times side by side.
__attribute__((always_inline)) inline void repeat_pixels(uint32_t* __restrict dst,
                                                         const uint32_t* __restrict src, int n,
                                                         int factor) {
  // Doubling takes four pixels a step: a, b, c, d become a, a, b, b and c, c, d, d. Output runs at
  // 2 * i, so source pixel 4 lands at 8 and 9.
  if (factor == 2) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
      U32x4 v;
      std::memcpy(&v, src + i, sizeof v);
      const U32x4 a = __builtin_shufflevector(v, v, 0, 0, 1, 1);
      const U32x4 b = __builtin_shufflevector(v, v, 2, 2, 3, 3);
      std::memcpy(dst + 2 * i, &a, sizeof a);
      std::memcpy(dst + 2 * i + 4, &b, sizeof b);
    }
    for (; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
    return;
  }
  // With factor 1 this is a plain copy; with 0 or less it writes nothing.
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < factor; ++k) *dst++ = src[i];
}

// Sixteen pixels a step again, but a block equal to the one kept is skipped: neither the kept
// row nor the window is written there, which spares the memory traffic of the parts of a row
// that did not move. Each block is read once, for the comparison and the widening alike.
typedef uint64_t U64x4 __attribute__((vector_size(32)));

typedef uint64_t U64x2 __attribute__((vector_size(16)));

// XOR leaves a set bit wherever the blocks differ; the 256 bits are folded by OR to 128 and then
// to 64, so the result is zero exactly when all sixteen pixels match.
__attribute__((always_inline)) inline bool same_block(U16x16 a, U16x16 b) {
  const U64x4 d = reinterpret_cast<U64x4>(a ^ b);
  const U64x2 h = __builtin_shufflevector(d, d, 0, 1) | __builtin_shufflevector(d, d, 2, 3);
  return (h[0] | h[1]) == 0;
}

// Four widened pixels, each `factor` x `factor` times; written straight from registers.
__attribute__((always_inline)) inline void put_quarter(uint32_t* __restrict dst, int dst_pitch,
                                                       int factor, U32x4 q) {
  if (factor == 1) {
    std::memcpy(dst, &q, sizeof q);
    return;
  }
  if (factor == 2) {
    const U32x4 a = __builtin_shufflevector(q, q, 0, 0, 1, 1);
    const U32x4 b = __builtin_shufflevector(q, q, 2, 2, 3, 3);
    std::memcpy(dst, &a, sizeof a);
    std::memcpy(dst + 4, &b, sizeof b);
    std::memcpy(dst + dst_pitch, &a, sizeof a);
    std::memcpy(dst + dst_pitch + 4, &b, sizeof b);
    return;
  }
  // Other factors go through a small array, since repeat_pixels reads from memory. The row number
  // is made a ptrdiff_t before the product so that it is not worked out in int.
  uint32_t wide[4];
  std::memcpy(wide, &q, sizeof q);
  for (int r = 0; r < factor; ++r)
    repeat_pixels(dst + static_cast<std::ptrdiff_t>(r) * dst_pitch, wide, 4, factor);
}

// Widens the pixels once and repeats the result over `factor` rows. n must be at most 16, the size
// of wide; update_row passes 16 or a remainder of at most 15.
template <bool IS565>
__attribute__((always_inline)) inline void put_pixels(uint32_t* __restrict dst, int dst_pitch,
                                                      int factor, const uint16_t* __restrict src,
                                                      int n, const PixelLayout& l) {
  uint32_t wide[16];
  widen_pixels<IS565>(wide, src, n, l);
  for (int r = 0; r < factor; ++r)
    repeat_pixels(dst + static_cast<std::ptrdiff_t>(r) * dst_pitch, wide, n, factor);
}

// kept has to mirror what dst shows: a block found equal leaves dst untouched, so when dst holds
// something else (a fresh buffer, another factor or layout) the caller needs `whole`. With `whole`
// nothing is compared, and a row with n above 0 returns true even if it equals kept. SWAPPED
// relies on update_any's check of the layout.
template <bool IS565, bool SWAPPED>
__attribute__((always_inline)) inline bool update_row(uint32_t* __restrict dst, int dst_pitch,
                                                      int factor, uint16_t* __restrict kept,
                                                      const uint16_t* __restrict src, int n,
                                                      bool whole, const PixelLayout& l) {
#if !defined(__wasm__)
  // A still row, the commonest, is passed over by the library's comparison, the fastest there is.
  // (WebAssembly's C library compares byte by byte; there the blocks below compare the row.)
  if (!whole && std::memcmp(src, kept, n * sizeof(uint16_t)) == 0) return false;
#endif
  const bool halves = SWAPPED || is_xrgb(l);
  const auto top = static_cast<uint16_t>(l.fixed_bits >> 16);
  bool changed = false;
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    U16x16 p, k;
    std::memcpy(&p, src + i, sizeof p);
    std::memcpy(&k, kept + i, sizeof k);
    if (!whole && same_block(p, k)) continue;
    changed = true;
    // kept and the window are both filled for this block before moving on; updating kept alone
    // would make the next call skip pixels never shown.
    std::memcpy(kept + i, &p, sizeof p);
    if (halves) {
      // Pixel i starts at output column i * factor and a quarter covers 4 * factor columns: with i
      // = 16 and factor 3 the quarters start at columns 48, 60, 72 and 84.
      uint32_t* out = dst + i * factor;
      const int step = 4 * factor;
      const Quarters w = widen_16_quarters<IS565, SWAPPED>(p, top);
      put_quarter(out, dst_pitch, factor, w.q0);
      put_quarter(out + step, dst_pitch, factor, w.q1);
      put_quarter(out + 2 * step, dst_pitch, factor, w.q2);
      put_quarter(out + 3 * step, dst_pitch, factor, w.q3);
    } else {
      put_pixels<IS565>(dst + i * factor, dst_pitch, factor, src + i, 16, l);
    }
  }
  // The last 1 to 15 pixels are compared and rewritten as one unit. A row of 640 is 40 full blocks
  // and skips this.
  if (i < n && (whole || std::memcmp(src + i, kept + i, (n - i) * sizeof(uint16_t)) != 0)) {
    changed = true;
    std::memcpy(kept + i, src + i, (n - i) * sizeof(uint16_t));
    put_pixels<IS565>(dst + i * factor, dst_pitch, factor, src + i, n - i, l);
  }
  return changed;
}

template <bool IS565>
__attribute__((always_inline)) inline bool update_any(uint32_t* __restrict dst, int dst_pitch,
                                                      int factor, uint16_t* __restrict kept,
                                                      const uint16_t* __restrict src, int n,
                                                      bool whole, const PixelLayout& l) {
  if (is_xbgr(l)) return update_row<IS565, true>(dst, dst_pitch, factor, kept, src, n, whole, l);
  return update_row<IS565, false>(dst, dst_pitch, factor, kept, src, n, whole, l);
}

void widen_565(uint32_t* dst, const uint16_t* src, int n, const PixelLayout& l) {
  widen_any<true>(dst, src, n, l);
}
void widen_555(uint32_t* dst, const uint16_t* src, int n, const PixelLayout& l) {
  widen_any<false>(dst, src, n, l);
}
bool update_565(uint32_t* dst, int dst_pitch, int factor, uint16_t* kept, const uint16_t* src,
                int n, bool whole, const PixelLayout& l) {
  return update_any<true>(dst, dst_pitch, factor, kept, src, n, whole, l);
}
bool update_555(uint32_t* dst, int dst_pitch, int factor, uint16_t* kept, const uint16_t* src,
                int n, bool whole, const PixelLayout& l) {
  return update_any<false>(dst, dst_pitch, factor, kept, src, n, whole, l);
}

#if defined(__x86_64__)
// The target attribute allows AVX2 in this function, and the always_inline helpers are built into
// it under the same setting; as ordinary calls they would be compiled for the baseline processor.
__attribute__((target("avx2"))) void widen_565_avx2(uint32_t* dst, const uint16_t* src, int n,
                                                    const PixelLayout& l) {
  widen_any<true>(dst, src, n, l);
}
__attribute__((target("avx2"))) void widen_555_avx2(uint32_t* dst, const uint16_t* src, int n,
                                                    const PixelLayout& l) {
  widen_any<false>(dst, src, n, l);
}
__attribute__((target("avx2"))) bool update_565_avx2(uint32_t* dst, int dst_pitch, int factor,
                                                     uint16_t* kept, const uint16_t* src, int n,
                                                     bool whole, const PixelLayout& l) {
  return update_any<true>(dst, dst_pitch, factor, kept, src, n, whole, l);
}
__attribute__((target("avx2"))) bool update_555_avx2(uint32_t* dst, int dst_pitch, int factor,
                                                     uint16_t* kept, const uint16_t* src, int n,
                                                     bool whole, const PixelLayout& l) {
  return update_any<false>(dst, dst_pitch, factor, kept, src, n, whole, l);
}
#endif

}  // namespace

// The AVX2 versions are returned only after the processor has been asked, as their instructions
// would fault where AVX2 is absent. The pointer stays good for the whole run, so one call is
// enough.
RowUpdater row_updater(bool is565) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return is565 ? update_565_avx2 : update_555_avx2;
#endif
  return is565 ? update_565 : update_555;
}

RowConverter row_converter(bool is565) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return is565 ? widen_565_avx2 : widen_555_avx2;
#endif
  return is565 ? widen_565 : widen_555;
}

void widen_row(uint32_t* dst, const uint32_t* src, int n, int factor) {
  repeat_pixels(dst, src, n, factor);
}

}  // namespace platform
