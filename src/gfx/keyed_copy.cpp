#include "gfx/keyed_copy.h"

#include <cstring>

namespace {

// One select per block of pixels: where the source is 0 the destination stays, elsewhere the
// source is taken. V is the block type; its width is chosen for the processor below.
template <typename V>
__attribute__((always_inline)) inline void keyed_row(uint16_t* __restrict dst,
                                                     const uint16_t* __restrict src, int n) {
  constexpr int LANES = sizeof(V) / sizeof(uint16_t);
  int i = 0;
  for (; i + LANES <= n; i += LANES) {
    V s, d;
    std::memcpy(&s, src + i, sizeof s);
    std::memcpy(&d, dst + i, sizeof d);
    d = s | (d & (V)(s == 0));
    std::memcpy(dst + i, &d, sizeof d);
  }
  for (; i < n; ++i)
    if (src[i] != 0) dst[i] = src[i];
}

typedef uint16_t Block128 __attribute__((vector_size(16)));
void keyed_row_generic(uint16_t* __restrict dst, const uint16_t* __restrict src, int n) {
  keyed_row<Block128>(dst, src, n);
}

#if defined(__x86_64__)
typedef uint16_t Block256 __attribute__((vector_size(32)));
__attribute__((target("avx2"))) void keyed_row_avx2(uint16_t* __restrict dst,
                                                    const uint16_t* __restrict src, int n) {
  keyed_row<Block256>(dst, src, n);
}
#endif

using RowCopy = void (*)(uint16_t* __restrict, const uint16_t* __restrict, int);

RowCopy pick() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return keyed_row_avx2;
#endif
  return keyed_row_generic;
}

}  // namespace

void copy_keyed_row(uint16_t* __restrict dst, const uint16_t* __restrict src, int n) {
  static const RowCopy copy = pick();
  copy(dst, src, n);
}
