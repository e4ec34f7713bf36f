// The inner loop of every colour-keyed copy: source pixels equal to 0 leave the destination as it
// is, through a branch-free select on whole blocks.
#pragma once

#include <cstdint>

// Copies a w x h rectangle, rows `dst_pitch` and `src_pitch` pixels apart. The loop for this
// processor is chosen once per rectangle, so the rows run without a call each.
void copy_keyed_rect(uint16_t* __restrict dst, int dst_pitch, const uint16_t* __restrict src,
                     int src_pitch, int w, int h);

