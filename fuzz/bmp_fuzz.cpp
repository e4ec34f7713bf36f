// Any bytes as a 16-colour ".bmp": rectangles drawn with and without the key, and the same bytes
// as the font sheet behind a line of text, a number and a wrapped description.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/sine.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    fill_sine_table();
    return true;
  }();
  (void)ready;
  std::vector<uint8_t> bytes(data, data + size);
  static const int rects[][6] = {{0, 0, 0, 0, 16, 16},     {100, 200, 8, 4, 64, 64},
                                 {-3, 470, 0, 0, 32, 32},  {0, 0, 0, 0, 640, 480},
                                 {630, -10, 6, 100, 40, 40}, {0, 0, -8, -8, 24, 24}};
  const char* line = sj("あいうえおアイウエオ０１２ＡＢ！？「」、。ーゎヴ");
  for (bool is565 : {true, false}) {
    screen.is565 = is565;
    lock_surface(SURFACE_BACK);
    for (const auto& r : rects) {
      draw_bitmap4(r[0], r[1], bytes, r[2], r[3], r[4], r[5]);
      draw_bitmap4_keyed(r[0], r[1], bytes, r[2], r[3], r[4], r[5]);
    }
    engine_files.font_sheet.adopt(bytes);
    draw_text(8, 8, line);
    draw_text(600, 470, line);
    draw_menu_text(0, 100, line, 3, 1);
    draw_number(300, 300, 1234567, 9);
    draw_text_wrapped(16, 200, line, 5);
    draw_text_masked(16, 300, line, 7);
    unlock_surface(SURFACE_BACK);
  }
  engine_files.font_sheet.release();
  return 0;
}
