// The dungeon tile sheets: shared colours and small drawing helpers for the objects, effects,
// the cat, the themes and the faces.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "pack/dither.h"
#include "pack/draw.h"
#include "pack/image.h"

namespace pack::tiles {

// The heroine's colours; the large story pictures use the same ones.
inline constexpr Rgb OUTLINE{60, 40, 40};
inline constexpr Rgb FUR{250, 236, 210};
inline constexpr Rgb FUR_SHADE{224, 204, 176};
inline constexpr Rgb FUR_DEEP{196, 172, 146};
inline constexpr Rgb PATCH{240, 150, 60};
inline constexpr Rgb PATCH_SHADE{204, 112, 44};
inline constexpr Rgb EYE{60, 120, 200};
inline constexpr Rgb EYE_DARK{30, 50, 110};
inline constexpr Rgb NOSE{240, 130, 150};
inline constexpr Rgb RIBBON{220, 50, 70};
inline constexpr Rgb RIBBON_SHADE{160, 28, 50};
inline constexpr Rgb WHITE{255, 255, 248};
inline constexpr Rgb INK{16, 12, 20};  // the darkest opaque colour (pure black is the colour key)
inline constexpr Rgb GOLD{244, 200, 60};
inline constexpr Rgb GOLD_SHADE{196, 140, 30};
// The contact shadow under everything that stands on the floor: a cool grey, darker at its core.
inline constexpr Rgb SHADOW{56, 56, 72};
inline constexpr Rgb SHADOW_CORE{38, 36, 72};
// The brass moulding of the windows and the gauge panel, from its lit face to its groove.
inline constexpr Rgb BRASS_OUTLINE{44, 26, 30};
inline constexpr Rgb BRASS_LIGHT{255, 240, 186};
inline constexpr Rgb BRASS{228, 184, 96};
inline constexpr Rgb BRASS_MID{200, 148, 66};
inline constexpr Rgb BRASS_DEEP{150, 98, 46};
inline constexpr Rgb BRASS_GROOVE{112, 70, 40};
inline constexpr Rgb BRASS_INNER{26, 18, 44};  // the dark line where the moulding meets the inside
// The colour of a brass moulding `width` pixels wide at distance d (0 = outside) from the panel's
// edge; `lit` for the top and left edges. Wide mouldings carry a groove down their middle.
Rgb brass_moulding(int d, int width, bool lit);
// The ruby-set brass plate on a panel's corner, 11 x 11: (u, v) count from the corner's outer
// edges and (sx, sy) give the screen directions they run in (1 right or down, -1 left or up), so
// the plate is lit from the top left at every corner. False where the plate leaves the pixel alone.
bool brass_corner_pixel(int u, int v, int sx, int sy, Rgb& out);

// v brought into 0 ... n - 1, for shapes that wrap round a repeating tile.
inline int wrap(int v, int n) { return ((v % n) + n) % n; }
// Smooth noise 0 ... 255 that repeats every w x h pixels (w, h multiples of `cell`).
int periodic_noise(int x, int y, int w, int h, int cell, uint32_t seed);

// A filled ellipse with a darker lower-right rim and a highlight at the upper left.
void shaded_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb base);
// The dark rim pixels of `line` on the lit (upper and left) edges of each shape become a
// softer shade of the fill they border.
void soften_lit_rim(Canvas& c, Rgb line);
// A thick line (a row of filled circles of radius r).
void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb col);
// The sprite's dark outline all around.
void outlined(Canvas& c, Rgb col = OUTLINE);
// The solid oval shadow on the floor under an item or a figure (drawn only where the picture is
// still the colour key).
void floor_shadow(Canvas& c, int cx, int cy, int rx, int ry);
// Nearest-pixel reduction to w x h (for the small copies of item pictures).
Canvas shrink(const Canvas& c, int w, int h);
// A polygon given in a frame turned by the unit vector (ux, uy): a point (a, b) lies at
// centre + a·u + b·v, v being u turned a quarter to the right.
void turned_polygon(Canvas& c, double cx, double cy, double ux, double uy,
                    const std::vector<std::pair<double, double>>& pts, Rgb col);
// A star with `points` rays of outer radius ro and inner radius ri.
void star(Canvas& c, double cx, double cy, double ro, double ri, int points, Rgb col,
          double turn = 0);

// A shape filled in three cel tones lit from the upper left: its base colour, a shade band
// `shade_w` pixels wide along the lower-right edge and a one-pixel light along the upper-left one.
// Where the shape lies over something already drawn a one-pixel dark line parts the two; over
// the colour key no line is drawn, so the sprite's single outline goes round everything later;
// without `part_line` the shade band takes the line's place (an inner ear inside its fur).
using ShapeMask = std::function<bool(int, int)>;
using ShapePaint = std::function<Rgb(int, int)>;
void cel_shape(Canvas& c, int x0, int y0, int x1, int y1, const ShapeMask& inside, const ShapePaint& base,
               int shade_w = 2, bool light = true, bool part_line = true);
// The mask of a closed smooth curve through the points (a point given twice makes a corner).
ShapeMask curve_mask(const std::vector<std::pair<double, double>>& pts);

// An arrow of length `len` centred on (cx, cy), pointing along the unit vector (ux, uy).
void arrow_shape(Canvas& c, double cx, double cy, double ux, double uy, double len);

// Object and item pictures, 48 x 48 on the colour key, by object kind group.
Canvas item_picture(int kind);
// The 32 x 32 food that hops over the eating cat: kinds 20, 21 and 22.
Canvas food_hop_picture(int kind);
// The nine window-frame tiles as one 48 x 48 box (the sheet holds it at (432, 96)).
Canvas window_frame();
// The whole sheets.
Canvas make_ptns03();
Canvas make_ptns04();
Canvas make_ptns05();
Canvas make_ptns01();
Canvas make_floor_tiles(int theme);       // 240 x 36
Canvas make_background_pattern(int theme);  // 120 x 64
Canvas make_face(int bracket);              // 124 x 120; 1 = healthy ... 5 = exhausted

}  // namespace pack::tiles
