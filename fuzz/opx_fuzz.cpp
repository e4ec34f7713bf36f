// Any bytes as an ".opx" picture: loaded, drawn and blended at places inside, across and outside
// the edges of the surface, on both display formats.
#include <cstddef>
#include <cstdint>

#include "gfx/image.h"
#include "gfx/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto image = load_image16_from_bytes(data, size, "fuzz.opx");
  if (!image) return 0;
  static const int places[][2] = {{0, 0}, {600, 400}, {-7, -3}, {639, 479}, {-70000, 20}};
  for (bool is565 : {true, false}) {
    screen.is565 = is565;
    lock_surface(SURFACE_BACK);
    for (const auto& p : places) {
      draw_image16(p[0], p[1], *image);
      draw_image16_blend(p[0], p[1], *image);
    }
    unlock_surface(SURFACE_BACK);
  }
  return 0;
}
