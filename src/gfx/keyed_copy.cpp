#include "gfx/keyed_copy.h"

#include <cstring>

namespace {

// One select per block of pixels: where the source is 0 the destination stays, elsewhere the
// source is taken. V is the block type; its width is chosen for the processor below.
template <typename V>
__attribute__((always_inline)) inline int keyed_blocks(uint16_t* __restrict dst,
                                                       const uint16_t* __restrict src, int i, int n) {
  constexpr int LANES = sizeof(V) / sizeof(uint16_t);
  for (; i + LANES <= n; i += LANES) {
    V s, d;
    std::memcpy(&s, src + i, sizeof s);
    std::memcpy(&d, dst + i, sizeof d);
    d = s | (d & (V)(s == 0));
    std::memcpy(dst + i, &d, sizeof d);
  }
  return i;
}

typedef uint16_t Block128 __attribute__((vector_size(16)));

// Wide blocks first, then one narrower block, so that a small sprite's rows are not left to the
// pixel-by-pixel tail.
template <typename V>
__attribute__((always_inline)) inline void keyed_rect(uint16_t* __restrict dst, int dst_pitch,
                                                      const uint16_t* __restrict src, int src_pitch,
                                                      int w, int h) {
  for (int r = 0; r < h; ++r, dst += dst_pitch, src += src_pitch) {
    int i = keyed_blocks<V>(dst, src, 0, w);
    if constexpr (sizeof(V) > sizeof(Block128)) i = keyed_blocks<Block128>(dst, src, i, w);
    for (; i < w; ++i)
      if (src[i] != 0) dst[i] = src[i];
  }
}

void keyed_rect_generic(uint16_t* __restrict dst, int dst_pitch, const uint16_t* __restrict src,
                        int src_pitch, int w, int h) {
  keyed_rect<Block128>(dst, dst_pitch, src, src_pitch, w, h);
}

#if defined(__x86_64__)
typedef uint16_t Block256 __attribute__((vector_size(32)));
__attribute__((target("avx2"))) void keyed_rect_avx2(uint16_t* __restrict dst, int dst_pitch,
                                                     const uint16_t* __restrict src, int src_pitch,
                                                     int w, int h) {
  keyed_rect<Block256>(dst, dst_pitch, src, src_pitch, w, h);
}
#endif

using RectCopy = void (*)(uint16_t* __restrict, int, const uint16_t* __restrict, int, int, int);

RectCopy pick() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return keyed_rect_avx2;
#endif
  return keyed_rect_generic;
}

}  // namespace

void copy_keyed_rect(uint16_t* __restrict dst, int dst_pitch, const uint16_t* __restrict src,
                     int src_pitch, int w, int h) {
  static const RectCopy copy = pick();
  copy(dst, dst_pitch, src, src_pitch, w, h);
}
