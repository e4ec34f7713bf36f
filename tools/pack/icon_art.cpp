// The game's icon: つふぃる's face as the title shows her, cream fur with an orange patch lit from
// the top left, round blue eyes, pink nose and inner ears. One drawing serves every size: the menu icons (PNG at the usual theme
// sizes) and the window icon, which the game reads from the pack as a 32-bit BMP.
#include "pack/icon_art.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ids/pictures.h"

namespace pack {
namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

// The drawing lies on a 32 x 32 grid; (x, y) is a point on it.
struct Point {
  double x, y;
};

bool in_ellipse(Point p, Point c, double rx, double ry) {
  const double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
  return dx * dx + dy * dy <= 1.0;
}

bool in_triangle(Point p, Point a, Point b, Point c) {
  auto side = [](Point p, Point a, Point b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Distance from p to the segment a-b.
double to_segment(Point p, Point a, Point b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  double t = ((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  const double dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

Point mirror(Point p) { return {32.0 - p.x, p.y}; }

bool in_ear(Point p, bool inner) {
  const Point tip = inner ? Point{8.6, 5.2} : Point{7.6, 1.6};
  const Point outer = inner ? Point{5.6, 12.0} : Point{3.0, 14.0};
  const Point root = inner ? Point{11.6, 11.0} : Point{14.5, 10.5};
  return in_triangle(p, tip, outer, root) || in_triangle(mirror(p), tip, outer, root);
}

bool in_head(Point p) { return in_ellipse(p, {16, 18.5}, 13.2, 11.2) || in_ear(p, false); }

Rgba colour(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

// The colour at one point of the drawing; `fine` adds what only shows at large sizes.
Rgba sample(Point p, bool fine) {
  if (!in_head(p)) return {};
  const double edge = 0.9;
  for (Point d : {Point{edge, 0}, Point{-edge, 0}, Point{0, edge}, Point{0, -edge}})
    if (!in_head({p.x + d.x, p.y + d.y})) return colour(58, 38, 40);  // the outline
  for (Point eye : {Point{11, 17.5}, Point{21, 17.5}}) {
    if (!in_ellipse(p, eye, 3.0, 3.2)) continue;
    if (in_ellipse(p, eye, 3.0 - 0.55, 3.2 - 0.55) == false) return colour(58, 38, 40);
    if (in_ellipse(p, {eye.x - 1.0, eye.y - 1.1}, 0.75, 0.75)) return colour(255, 255, 250);
    if (in_ellipse(p, {eye.x, eye.y + 0.2}, 1.3, 1.6)) return colour(24, 28, 56);
    return p.y > eye.y + 0.8 ? colour(110, 170, 240) : colour(60, 110, 200);
  }
  if (in_triangle(p, {14.4, 21.4}, {17.6, 21.4}, {16, 23.2})) return colour(240, 130, 150);
  if (in_ear(p, true)) return colour(240, 170, 180);
  if (fine) {
    for (double side : {-1.0, 1.0})
      for (double dy : {-0.8, 0.9}) {
        const Point from{16 + side * 4.8, 22.4}, to{16 + side * 14.5, 22.4 + dy * 2.4};
        if (to_segment(p, from, to) < 0.26) return colour(70, 52, 56);
      }
  }
  // Light from the top left: warmer highlights, cooler shadows; an orange patch over the left ear.
  const double light = (p.x - 16) / 13.2 + (p.y - 18.5) / 11.2;
  const bool patch = in_ellipse(p, {8.5, 10.5}, 6.2, 5.6);
  if (light < -0.75) return patch ? colour(250, 184, 96) : colour(255, 250, 236);
  if (light > 0.7) return patch ? colour(214, 120, 60) : colour(222, 204, 206);
  return patch ? colour(242, 156, 70) : colour(250, 234, 212);
}

}  // namespace

std::vector<uint8_t> draw_icon(int size) {
  constexpr int SUB = 4;  // samples per pixel along each axis
  const bool fine = size >= 48;
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba sum;
      for (int sy = 0; sy < SUB; ++sy)
        for (int sx = 0; sx < SUB; ++sx) {
          const Point p{(x + (sx + 0.5) / SUB) * 32.0 / size, (y + (sy + 0.5) / SUB) * 32.0 / size};
          const Rgba c = sample(p, fine);
          sum.r += c.r * c.a, sum.g += c.g * c.a, sum.b += c.b * c.a, sum.a += c.a;
        }
      uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      const double a = sum.a / (SUB * SUB);
      if (a > 0) {
        out[0] = static_cast<uint8_t>(std::lround(sum.r / sum.a * 255));
        out[1] = static_cast<uint8_t>(std::lround(sum.g / sum.a * 255));
        out[2] = static_cast<uint8_t>(std::lround(sum.b / sum.a * 255));
      }
      out[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return rgba;
}

Bytes encode_png_rgba(const std::vector<uint8_t>& rgba, int size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t length = 0;
  if (!png_image_write_to_memory(&image, nullptr, &length, 0, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "make_pack: cannot encode an icon: %s\n", image.message);
    std::exit(1);
  }
  Bytes out(length);
  if (!png_image_write_to_memory(&image, out.data(), &length, 0, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "make_pack: cannot encode an icon: %s\n", image.message);
    std::exit(1);
  }
  out.resize(length);
  return out;
}

Bytes encode_bmp_rgba(const std::vector<uint8_t>& rgba, int size) {
  // BITMAPV4HEADER with bit fields, so that readers take the fourth byte as alpha.
  constexpr uint32_t FILE_HEADER = 14, INFO_HEADER = 108;
  const uint32_t data_size = static_cast<uint32_t>(size) * size * 4;
  Bytes b;
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  b.push_back('B');
  b.push_back('M');
  put(FILE_HEADER + INFO_HEADER + data_size, 4);
  put(0, 4);
  put(FILE_HEADER + INFO_HEADER, 4);
  put(INFO_HEADER, 4);
  put(static_cast<uint32_t>(size), 4);
  put(static_cast<uint32_t>(size), 4);  // positive: bottom row first
  put(1, 2);
  put(32, 2);
  put(3, 4);  // BI_BITFIELDS
  put(data_size, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put(mask, 4);
  put(0x73524742, 4);  // "sRGB"
  for (int i = 0; i < 12; ++i) put(0, 4);  // end points and gammas, unused for sRGB
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      b.push_back(p[2]);
      b.push_back(p[1]);
      b.push_back(p[0]);
      b.push_back(p[3]);
    }
  return b;
}

void make_icons(Pack& p) {
  for (int size : ICON_SIZES)
    p.write("icon_" + std::to_string(size) + ".png", encode_png_rgba(draw_icon(size), size));
  static_assert(PICTURE_WINDOW_ICON.w == PICTURE_WINDOW_ICON.h);
  p.write(PICTURE_WINDOW_ICON.name, encode_bmp_rgba(draw_icon(PICTURE_WINDOW_ICON.w), PICTURE_WINDOW_ICON.w));
}

}  // namespace pack
