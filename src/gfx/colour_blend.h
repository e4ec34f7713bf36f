// The inner loop of the translucent fill (blend_rect): one colour averaged into every pixel of a
// rectangle, a block of pixels at a time, in blocks as wide as the processor takes.
#pragma once

#include <cstdint>

// Averages `colour` (already in the display's format) into a w x h rectangle whose rows are
// `pitch` pixels apart, with the RGB565 formula or the RGB555 one. The loop for this processor
// is chosen once (AVX2 where it has it), so the rows run without a call each; every loop gives
// the same pixels.
void blend_colour_rect(uint16_t* dst, int pitch, int w, int h, uint16_t colour, bool is565);

// One row of a layer of fills and blends: where paint[i] is 0xFFFF, dst[i] becomes colour[i], or
// colour[i] averaged into it where blend[i] is 0xFFFF too (the same average as
// blend_colour_rect); where paint[i] is 0 the pixel stays. Colours in the display's format.
void paint_layer_row(uint16_t* dst, const uint16_t* colour, const uint16_t* blend,
                     const uint16_t* paint, int n, bool is565);
