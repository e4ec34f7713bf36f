// Drawing primitives shared by the generator's art: shapes, shading and deterministic noise.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "pack/image.h"

namespace pack {

Rgb mix(Rgb a, Rgb b, int t256);  // t256 = 0 gives a, 256 gives b
Rgb darken(Rgb c, int percent);
Rgb lighten(Rgb c, int percent);
// Darker and lighter shades along a hue-shifted ramp: shadows lean toward a cool violet,
// highlights toward a warm cream, as painted ramps do.
Rgb shadow_tone(Rgb c, int percent);
Rgb light_tone(Rgb c, int percent);

// A stable hash of (x, y, seed) in 0 ... 65535, for textures and jitter.
uint32_t noise(int x, int y, uint32_t seed);

void draw_line(Canvas& c, int x0, int y0, int x1, int y1, Rgb col);
void fill_circle(Canvas& c, int cx, int cy, int r, Rgb col);
void fill_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb col);
void draw_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb col);
void fill_polygon(Canvas& c, const std::vector<std::pair<int, int>>& points, Rgb col);
void draw_rect(Canvas& c, int x, int y, int w, int h, Rgb col);
// Vertical gradient from `top` to `bottom` over the rectangle.
void fill_gradient(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom);
// Every transparent (pure black) pixel next to a drawn one, within the rectangle, becomes `col`.
void outline(Canvas& c, int x, int y, int w, int h, Rgb col);
void outline(Canvas& c, Rgb col);
// Clears single pixels that stick out of a solid edge: the nubs that filled ellipses leave at
// their extremes, which an outline would turn into spikes.
void clear_nubs(Canvas& c);
// Evens the step runs of a shape's edges: a pixel whose four neighbours are three or four of
// one other colour (the colour key included) takes that colour, which files off one-pixel bumps
// and fills one-pixel notches, so curves step in even runs. One-pixel lines keep their length
// but lose lone tips, so run it before fine strokes are drawn.
void even_edges(Canvas& c);
// A selective outline: each new edge pixel is a deep shade of the colour it borders, pulled toward
// `ink`; darkest on the edges turned away from the top-left light, softer on the lit edges.
void outline_selective(Canvas& c, Rgb ink);

Canvas crop(const Canvas& c, int x, int y, int w, int h);
Canvas mirror(const Canvas& c);
// Nearest-neighbour scale by a whole factor.
Canvas scale_up(const Canvas& c, int factor);

// Palettized sprites from text: each character of `rows` picks a colour from `palette`
// (keys: single characters); '.' and ' ' are transparent.
Canvas sprite_from_text(const std::vector<const char*>& rows,
                        const std::vector<std::pair<char, Rgb>>& palette);

}  // namespace pack
