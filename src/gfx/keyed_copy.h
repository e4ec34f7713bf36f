// The inner loop of every colour-keyed copy: source pixels equal to 0 leave the destination as it
// is, through a branch-free select on whole blocks.
#pragma once

#include <cstdint>

void copy_keyed_row(uint16_t* __restrict dst, const uint16_t* __restrict src, int n);
