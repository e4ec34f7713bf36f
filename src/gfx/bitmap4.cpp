/*
 * Checks a 16-colour bitmap held in memory and describes it without copying. parse_bitmap4 fills a
 * Bitmap4 whose pointers lead into the caller's vector, so that vector must outlive it and not be
 * resized. bitmap4_format_problem is a separate, milder check that only words a warning, and
 * bitmap4_colours turns the colour table into display pixels.
 */
#include "gfx/bitmap4.h"

#include <algorithm>

namespace {
// Little-endian and without a bounds check: the caller must know that at + 3 lies inside. The cast
// keeps the top byte from being shifted into a sign bit.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
}  // namespace

bool parse_bitmap4(const std::vector<uint8_t>& file, Bitmap4& out, const char** problem) {
  auto fail = [&](const char* why) {
    if (problem) *problem = why;
    return false;
  };
  if (file.size() < static_cast<size_t>(BITMAP4_HEADER_BYTES))
    return fail("too short for a 16-colour bitmap header and colour table");
  uint32_t offset = u32(file, 10);
  int32_t width = static_cast<int32_t>(u32(file, 18));
  if (offset > file.size()) return fail("the pixel data offset lies outside the file");
  // Also rejects negative widths and keeps row_bytes at 1 or more for the division below.
  if (width < 2) return fail("the width is not a positive even number of pixels");
  out = Bitmap4{};
  out.pixels = file.data() + offset;
  out.width = width;
  out.row_bytes = width / 2;
  out.columns = out.row_bytes * 2;
  // Rows come from the bytes present, not from the header's height: 165 bytes at 16 per row give
  // 10, and the partial row is dropped.
  size_t rows = (file.size() - offset) / static_cast<size_t>(out.row_bytes);
  out.rows = static_cast<int>(std::min<size_t>(rows, 0x7FFFFFFF));
  out.palette = file.data() + BITMAP4_PALETTE_OFFSET;
  if (out.rows == 0) return fail("no pixel row lies inside the file");
  return true;
}

const char* bitmap4_format_problem(const std::vector<uint8_t>& file) {
  if (file.size() < static_cast<size_t>(BITMAP4_HEADER_BYTES)) return nullptr;
  if (u32(file, 14) != 40)
    return "has an info header of another size than 40 bytes; its colours and pixels are drawn wrong";
  if ((file[28] | (file[29] << 8)) != 4)
    return "is not 4 bits per pixel; its pixels are drawn as 16-colour indices and come out wrong";
  if (u32(file, 30) != 0) return "is compressed; its pixels are drawn as if they were not and come out wrong";
  return nullptr;
}

void bitmap4_colours(const Bitmap4& bmp, bool is565, uint16_t out[16]) {
  for (int i = 0; i < 16; ++i) {
    const uint8_t* e = bmp.palette + 4 * i;
    int b = e[0] >> 3, g = e[1] >> 3, r = e[2] >> 3;
    // Full green, 255, becomes 31: 0x07C0 on a 565 display, 0x03E0 on a 555 one.
    out[i] = static_cast<uint16_t>(is565 ? (r << 11) | (g << 6) | b : (r << 10) | (g << 5) | b);
  }
}
