/*
 * Holds the drawing surface and turns it into the pack's two picture formats. Drawing goes through
 * Canvas::set(), which clips, so fill_rect() and paste() may run over the edges. The encoders read
 * the finished canvas through get() and append little-endian fields with put16() and put32(). Pure
 * black is the colour key: paste() skips it when keyed, and encode_opx() keeps other colours from
 * turning into it.
 */
#include "pack/image.h"

#include <cstdio>
#include <cstdlib>

namespace pack {
namespace {

void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Compares squared distances over the three channels. On a tie the earlier entry wins; an empty
// palette would give 0, so encode_bmp4() rejects one first.
int nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0;
  long best_d = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    long dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

Canvas::Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

Rgb Canvas::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
  return px_[static_cast<size_t>(y) * w_ + x];
}

void Canvas::set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Canvas::fill_rect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::paste(const Canvas& src, int x, int y, bool keyed) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      Rgb c = src.get(i, j);
      if (keyed && c == Rgb{}) continue;
      set(x + i, y + j, c);
    }
}

uint16_t to_rgb565(Rgb c) {
  return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

Bytes encode_opx(const Canvas& c) {
  Bytes b;
  b.reserve(4 + static_cast<size_t>(c.width()) * c.height() * 2);
  put16(b, static_cast<uint32_t>(c.width()));
  put16(b, static_cast<uint32_t>(c.height()));
  for (int y = c.height() - 1; y >= 0; --y)
    for (int x = 0; x < c.width(); ++x) {
      Rgb p = c.get(x, y);
      uint16_t v = to_rgb565(p);
      // A colour that is not pure black must not collapse into the colour key on either format.
      if (v == 0 && !(p == Rgb{})) v = 0x0841;
      // {0, 4, 0} gives 0x0020, a single bit that a display with 5-bit green drops. 0x0841 keeps a
      // bit in each channel there too.
      if (v == 0x0020) v = 0x0841;
      put16(b, v);
    }
  return b;
}

Bytes encode_bmp4(const Canvas& c, const std::vector<Rgb>& palette) {
  // BMP rows must end on a 4-byte boundary. A width of 8 makes 4 bytes, so no padding is ever
  // needed below.
  if (c.width() % 8 != 0 || palette.empty() || palette.size() > 16) {
    std::fprintf(stderr, "make_pack: bad 4-bit bitmap (width %d, %zu colours)\n", c.width(),
                 palette.size());
    std::exit(1);
  }
  const uint32_t row_bytes = static_cast<uint32_t>(c.width()) / 2;
  const uint32_t data_size = row_bytes * static_cast<uint32_t>(c.height());
  const uint32_t offset = 14 + 40 + 16 * 4;
  Bytes b;
  b.reserve(offset + data_size);
  b.push_back('B');
  b.push_back('M');
  put32(b, offset + data_size);
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, static_cast<uint32_t>(c.width()));
  put32(b, static_cast<uint32_t>(c.height()));
  put16(b, 1);
  put16(b, 4);
  put32(b, 0);
  put32(b, data_size);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 16);
  put32(b, 0);
  // The header announces 16 entries, so a shorter palette is filled up with black; nearest() still
  // picks only from the given ones.
  for (size_t i = 0; i < 16; ++i) {
    Rgb e = i < palette.size() ? palette[i] : Rgb{};
    b.push_back(e.b);
    b.push_back(e.g);
    b.push_back(e.r);
    b.push_back(0);
  }
  for (int y = c.height() - 1; y >= 0; --y)
    for (int x = 0; x < c.width(); x += 2) {
      int hi = nearest(palette, c.get(x, y));
      int lo = nearest(palette, c.get(x + 1, y));
      // The left pixel takes the high half: entries 3 and 10 make 0x3A.
      b.push_back(static_cast<uint8_t>((hi << 4) | lo));
    }
  return b;
}

}  // namespace pack
