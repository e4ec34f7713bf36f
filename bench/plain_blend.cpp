/*
 * Averages one colour into a run of pixels, one at a time.
 */
#include "plain_blend.h"

#include "gfx/pixel_math.h"

void plain_blend_565(uint16_t* pixels, size_t n, uint16_t colour555) {
  // Red and green move up one bit and blue stays: 0x7FFF becomes 0xFFDF, green's new low bit being
  // 0.
  const uint16_t c = static_cast<uint16_t>((colour555 & 0x7FE0) * 2 + (colour555 & 0x1F));
  for (size_t i = 0; i < n; ++i) pixels[i] = static_cast<uint16_t>(average_565<uint16_t>(c, pixels[i]));
}
