// The inner loop of every colour-keyed copy: source pixels equal to 0 leave the destination as it
// is. Blocks of 16 pixels go through a branch-free select so that the compiler emits vector code.
#pragma once

#include <cstdint>
#include <cstring>

inline void copy_keyed_row(uint16_t* __restrict dst, const uint16_t* __restrict src, int n) {
  typedef uint16_t Block __attribute__((vector_size(32)));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    Block s, d;
    std::memcpy(&s, src + i, sizeof s);
    std::memcpy(&d, dst + i, sizeof d);
    Block key = (Block)(s == 0);
    d = (s & ~key) | (d & key);
    std::memcpy(dst + i, &d, sizeof d);
  }
  for (; i < n; ++i)
    if (src[i] != 0) dst[i] = src[i];
}
