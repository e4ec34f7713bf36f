// Pictures as the generator draws them (24-bit colour) and their two file forms.
#pragma once

#include <cstdint>
#include <vector>

#include "pack/pack.h"

namespace pack {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Colour 0 stays transparent on both display formats only when r, g and b are all below 8;
// every drawn colour should keep at least one channel at 8 or more.
class Canvas {
 public:
  Canvas(int w, int h, Rgb fill = {});
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb get(int x, int y) const;
  void set(int x, int y, Rgb c);  // outside the canvas: ignored
  void fill_rect(int x, int y, int w, int h, Rgb c);
  // Copies another canvas at (x, y); with `keyed`, its pure black pixels are left out.
  void paste(const Canvas& src, int x, int y, bool keyed = true);
  const std::vector<Rgb>& pixels() const { return px_; }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

uint16_t to_rgb565(Rgb c);
// The ".opx" form: width, height, then RGB565 rows bottom row first.
Bytes encode_opx(const Canvas& c);
// A 4-bit ".bmp" with a 40-byte info header and the given 16-entry palette; every pixel of the
// canvas must equal one palette entry (the nearest is taken otherwise). Width must be a multiple of 8.
Bytes encode_bmp4(const Canvas& c, const std::vector<Rgb>& palette);

}  // namespace pack
