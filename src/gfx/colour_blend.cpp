/*
 * Averages one colour into a rectangle, or lays a row of masked fills and blends over existing
 * pixels. Each public function settles on a loop at its first call and keeps it. The wrappers then
 * turn `is565` into a template argument, so the format is tested once per call rather than per
 * pixel. Within a row, one index passes from the widest blocks to narrower ones and then to single
 * pixels, each stage starting where the last one stopped.
 */
#include "gfx/colour_blend.h"

#include <cstring>

#include "gfx/pixel_math.h"

namespace {

template <typename V, bool IS565>
__attribute__((always_inline)) inline V average(V s, V d) {
  if constexpr (IS565)
    return average_565(s, d);
  else
    return average_555(s, d);
}

// Whole blocks of V, then one 8-pixel block, then pixel by pixel.
template <typename V, bool IS565>
__attribute__((always_inline)) inline int blend_blocks(uint16_t* dst, V c, int i, int n) {
  constexpr int LANES = sizeof(V) / sizeof(uint16_t);
  // A block is taken only if it fits whole, so nothing past n is touched. With n = 29 and 16 lanes
  // this stops at 16; the 8-lane pass then reaches 24, and the caller does the last five singly.
  for (; i + LANES <= n; i += LANES) {
    V d;
    // Copied through memcpy because dst + i need not be aligned to the size of V.
    std::memcpy(&d, dst + i, sizeof d);
    d = average<V, IS565>(c, d);
    std::memcpy(dst + i, &d, sizeof d);
  }
  return i;
}

// Has to be inlined into its caller: that is how the same source becomes AVX2 code inside
// blend_avx2 and baseline code inside blend_generic.
template <typename V, bool IS565>
__attribute__((always_inline)) inline void blend_rect_rows(uint16_t* dst, int pitch, int w, int h,
                                                           uint16_t colour) {
  V c;
  PixelBlock c8;
  for (unsigned k = 0; k < sizeof(V) / sizeof(uint16_t); ++k) c[k] = colour;
  for (int k = 0; k < PIXEL_BLOCK; ++k) c8[k] = colour;
  for (int r = 0; r < h; ++r, dst += pitch) {
    int i = blend_blocks<V, IS565>(dst, c, 0, w);
    // When V is already PixelBlock a second pass would find no whole block left, so it is compiled
    // out.
    if constexpr (sizeof(V) > sizeof(PixelBlock)) i = blend_blocks<PixelBlock, IS565>(dst, c8, i, w);
    for (; i < w; ++i)
      dst[i] = static_cast<uint16_t>(average<uint32_t, IS565>(uint32_t{colour}, uint32_t{dst[i]}));
  }
}

template <typename V, bool IS565>
__attribute__((always_inline)) inline int layer_blocks(uint16_t* dst, const uint16_t* colour,
                                                       const uint16_t* blend, const uint16_t* paint,
                                                       int i, int n) {
  constexpr int LANES = sizeof(V) / sizeof(uint16_t);
  for (; i + LANES <= n; i += LANES) {
    V d, c, b, p;
    std::memcpy(&d, dst + i, sizeof d);
    std::memcpy(&c, colour + i, sizeof c);
    std::memcpy(&b, blend + i, sizeof b);
    std::memcpy(&p, paint + i, sizeof p);
    // The masks work bit by bit, so each must be exactly 0 or 0xFFFF; a value in between would mix
    // bits of two colours here, while the single-pixel loop takes any nonzero value as set.
    const V x = (average<V, IS565>(c, d) & b) | (c & ~b);
    // With p = 0xFFFF and b = 0 the pixel becomes c. With p = 0 its old value is written back, so
    // even unpainted pixels in a block are stored to.
    d = (x & p) | (d & ~p);
    std::memcpy(dst + i, &d, sizeof d);
  }
  return i;
}

template <typename V, bool IS565>
__attribute__((always_inline)) inline void layer_row(uint16_t* dst, const uint16_t* colour,
                                                     const uint16_t* blend, const uint16_t* paint,
                                                     int n) {
  int i = layer_blocks<V, IS565>(dst, colour, blend, paint, 0, n);
  if constexpr (sizeof(V) > sizeof(PixelBlock))
    i = layer_blocks<PixelBlock, IS565>(dst, colour, blend, paint, i, n);
  for (; i < n; ++i) {
    if (!paint[i]) continue;
    dst[i] = blend[i] ? static_cast<uint16_t>(average<uint32_t, IS565>(uint32_t{colour[i]}, uint32_t{dst[i]}))
                      : colour[i];
  }
}

void layer_generic(uint16_t* dst, const uint16_t* colour, const uint16_t* blend,
                   const uint16_t* paint, int n, bool is565) {
  if (is565)
    layer_row<PixelBlock, true>(dst, colour, blend, paint, n);
  else
    layer_row<PixelBlock, false>(dst, colour, blend, paint, n);
}

void blend_generic(uint16_t* dst, int pitch, int w, int h, uint16_t colour, bool is565) {
  if (is565)
    blend_rect_rows<PixelBlock, true>(dst, pitch, w, h, colour);
  else
    blend_rect_rows<PixelBlock, false>(dst, pitch, w, h, colour);
}

#if defined(__x86_64__)
typedef uint16_t PixelBlock256 __attribute__((vector_size(32)));
// The target attribute lets this one function use AVX2 while the rest is built for the baseline,
// so it may be called only after has_avx2() has said yes.
__attribute__((target("avx2"))) void blend_avx2(uint16_t* dst, int pitch, int w, int h,
                                                uint16_t colour, bool is565) {
  if (is565)
    blend_rect_rows<PixelBlock256, true>(dst, pitch, w, h, colour);
  else
    blend_rect_rows<PixelBlock256, false>(dst, pitch, w, h, colour);
}
__attribute__((target("avx2"))) void layer_avx2(uint16_t* dst, const uint16_t* colour,
                                                const uint16_t* blend, const uint16_t* paint, int n,
                                                bool is565) {
  if (is565)
    layer_row<PixelBlock256, true>(dst, colour, blend, paint, n);
  else
    layer_row<PixelBlock256, false>(dst, colour, blend, paint, n);
}
#endif

#if defined(__x86_64__)
bool has_avx2() {
  // Fills in the processor data that __builtin_cpu_supports reads, which matters if this runs
  // before the start-up constructors have.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

using RectBlend = void (*)(uint16_t*, int, int, int, uint16_t, bool);
using LayerRow = void (*)(uint16_t*, const uint16_t*, const uint16_t*, const uint16_t*, int, bool);

RectBlend pick() {
#if defined(__x86_64__)
  if (has_avx2()) return blend_avx2;
#endif
  return blend_generic;
}

LayerRow pick_layer() {
#if defined(__x86_64__)
  if (has_avx2()) return layer_avx2;
#endif
  return layer_generic;
}

}  // namespace

void paint_layer_row(uint16_t* dst, const uint16_t* colour, const uint16_t* blend,
                     const uint16_t* paint, int n, bool is565) {
  // A local static is initialised once, on the first call; later rows pay only for an indirect
  // call.
  static const LayerRow row = pick_layer();
  row(dst, colour, blend, paint, n, is565);
}

void blend_colour_rect(uint16_t* dst, int pitch, int w, int h, uint16_t colour, bool is565) {
  static const RectBlend blend = pick();
  blend(dst, pitch, w, h, colour, is565);
}
