// The translucent fill's formula written as the plainest loop, pixel by pixel, in a file the
// build compiles at -O3 for AVX2 on x86-64 (plain -O3 elsewhere): the yardstick that the blending
// benchmark measures blend_rect against. Call it only where the processor has AVX2.
#pragma once

#include <cstddef>
#include <cstdint>

// Averages the RGB555 `colour555` into n RGB565 pixels.
void plain_blend_565(uint16_t* pixels, size_t n, uint16_t colour555);
