// The illustration kit of the story, title and logo pictures: shaded shapes with a dark outline,
// dithered skies, scenery, the cast drawn large, and big lettering made from bitmap glyphs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/draw.h"
#include "pack/image.h"
#include "pack/pack.h"

namespace pack::scene {

// The cast's colours, shared with the dungeon sprites.
inline constexpr Rgb kFur{250, 236, 210};
inline constexpr Rgb kPatch{240, 150, 60};
inline constexpr Rgb kLine{60, 40, 40};
inline constexpr Rgb kEye{60, 120, 200};
inline constexpr Rgb kRibbon{220, 50, 70};
inline constexpr Rgb kNose{240, 140, 160};
inline constexpr Rgb kWhite{252, 252, 248};
inline constexpr Rgb kInk{24, 20, 36};  // the darkest opaque colour; never the colour key

// --- painting -----------------------------------------------------------------------------

// Fills every pixel of the box for which `inside` holds with `colour`, shaded in three to four
// tones by the pixel's place in the box (light from the upper left), and rings the shape with an
// outline `ow` pixels wide. ow = 0 draws no outline; shade = false keeps the flat colour.
using Inside = std::function<bool(int, int)>;
using Colour = std::function<Rgb(int, int)>;
void fill_shape(Canvas& c, int x0, int y0, int x1, int y1, const Inside& inside, const Colour& colour,
                int ow = 2, Rgb ol = kLine, bool shade = true);

void blob(Canvas& c, int cx, int cy, int rx, int ry, Rgb base, int ow = 2, bool shade = true);
// An ellipse whose colour is `patch` inside the second ellipse (fur markings, clothes).
void blob_patched(Canvas& c, int cx, int cy, int rx, int ry, Rgb base, int px, int py, int prx,
                  int pry, Rgb patch, int ow = 2);
void poly(Canvas& c, const std::vector<std::pair<int, int>>& pts, Rgb base, int ow = 2,
          bool shade = true);
void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb col);
// A silhouette drawn point by point: a closed smooth curve through `pts` (a point given twice
// makes a corner), filled, shaded and outlined as fill_shape does.
using Points = std::vector<std::pair<double, double>>;
Points smooth_closed(const Points& pts, int per_segment = 8);
// Even-odd test of a point against a closed outline.
bool inside_points(const Points& pts, double x, double y);
void contour(Canvas& c, const Points& pts, const Colour& colour, int ow = 2, Rgb ol = kLine, bool shade = true);
void contour(Canvas& c, const Points& pts, Rgb base, int ow = 2, Rgb ol = kLine, bool shade = true);
// A limb, lock of hair or tail: a stroke along the smooth curve through `pts` whose radius
// tapers from r0 at the first point to r1 at the last; `colour` gets the stroke's position
// (0 at the root, 1 at the tip).
void limb(Canvas& c, const Points& pts, double r0, double r1, const std::function<Rgb(double)>& colour,
          int ow = 2, Rgb ol = kLine);
void limb(Canvas& c, const Points& pts, double r0, double r1, Rgb base, int ow = 2, Rgb ol = kLine);
// A hand-drawn stroke without outline (brows, mouths, folds): along the smooth curve through
// `pts`, `w0` wide at its ends swelling to `w1` in the middle.
void stroke(Canvas& c, const Points& pts, double w0, double w1, Rgb col);

// A rounded rectangle, filled flat.
void round_rect(Canvas& c, int x, int y, int w, int h, int r, Rgb col);
// Vertical gradient dithered with a 4x4 ordered pattern between `steps` bands.
// A small offset (about ±0.12) that wanders smoothly over the picture: added to a shade's level,
// its border reads as painted, not as a ruled circle or box.
double wander(int x, int y);
// A gentler, broader one (about ±0.05, over hundreds of pixels): the edge of a cast shadow or a
// lamp's ring, which must read as one clean shape rather than a blot.
double slow_wander(int x, int y);
void sky(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom, int steps = 8);
// Darkens a soft-edged rectangle toward a deep blue so typed white letters read on it.
void calm_band(Canvas& c, int x, int y, int w, int h, int strength = 125);
// Depth for a finished picture: the edges fall off toward a cool shadow in ordered 4x4 steps.
void vignette(Canvas& c, int strength = 70);
// A soft oval shadow on the ground under a standing figure.
void ground_shadow(Canvas& c, int cx, int base, int rx);
// Warm light spilling around a lamp or torch. A `broad` glow (the sky brightening toward the
// sun) keeps its rings' edges smooth: over a banded sky a wandering edge breaks into spikes.
void glow(Canvas& c, int cx, int cy, int r, Rgb light, int strength = 90, bool broad = false);
// The storybook frame: everything outside the rounded panel becomes the colour key, and a
// border is drawn along its edge.
void frame_panel(Canvas& c, int inset = 2, int radius = 14, Rgb border = {250, 232, 190});

// The finished picture in pixel-art form: the lit selective outline, every colour reduced to the
// master palette without dither, lone pixels cleared. The colour key is kept.
void pixel_finish(Canvas& c);

// --- scenery -------------------------------------------------------------------------------

void cloud(Canvas& c, int cx, int cy, int size);
void hills(Canvas& c, int base_y, int amplitude, int period, Rgb col, uint32_t seed);
void grass(Canvas& c, int x, int y, int w, int h, Rgb col, uint32_t seed);
void tree(Canvas& c, int x, int base_y, int h);
void stars(Canvas& c, int x, int y, int w, int h, int count, uint32_t seed);
void star(Canvas& c, int cx, int cy, int r, Rgb col);
void heart(Canvas& c, int cx, int cy, int r, Rgb col);
void moon(Canvas& c, int cx, int cy, int r);
// A room of the house: wall paper, skirting, wooden floor from `floor_y`. `corner_shade` lays one
// broad step of shade over the wall's far lower corner; a room lit some other way goes without.
void room(Canvas& c, int floor_y, Rgb wall, uint32_t seed, bool corner_shade = true);
// With `glass`, also gives the panes as they show between the bars and the curtains (the rest
// the colour key), for light laid over the room afterwards to leave the view outside alone.
void window_frame(Canvas& c, int x, int y, int w, int h, bool night, Canvas* glass = nullptr);
// The strange staircase going down into the floor, seen from the front.
void stair_hole(Canvas& c, int cx, int top_y, int w, int h);
void stone_wall(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed);
void stone_floor(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed);
void totem_mountain(Canvas& c, int cx, int base_y, int h);
void totem_pole(Canvas& c, int cx, int base_y, int w, int h);
void dark_castle(Canvas& c, int cx, int base_y, int h);
void cave_gate(Canvas& c, int cx, int base_y, int w, int h);
void table(Canvas& c, int x, int y, int w, int h);
void handkerchief(Canvas& c, int cx, int cy, int size);
void hamburger_plate(Canvas& c, int cx, int cy, int size);
void rice_ball(Canvas& c, int cx, int cy, int size);
void bundle(Canvas& c, int cx, int cy, int size);  // a travelling bundle tied with a knot
void letter(Canvas& c, int cx, int cy, int size);   // a folded note
void board_game(Canvas& c, int x, int y, int w, int h);

// --- the cast (cx = centre, base = the ground line under the feet, s = size in pixels) ------

enum class Face { Open, Closed, Happy, Sad, Surprised, Dizzy, Sleep, Wink };
enum class CatPose { Sit, Curl, Raise, Lie, Walk };
void draw_cat(Canvas& c, int cx, int base, int s, CatPose pose, Face face, bool mirror = false);
// `wave`: standing, she waves with the hand on the left of the picture.
void draw_hina(Canvas& c, int cx, int base, int s, Face face, bool sitting = false, bool wave = false);
// `reach`: she reaches out to the right with both hands, as if tying something on.
void draw_mother(Canvas& c, int cx, int base, int s, Face face, bool reach = false);
void draw_tororo(Canvas& c, int cx, int base, int s, Face face);
void draw_karaage(Canvas& c, int cx, int base, int s, Face face);
void draw_lastboss(Canvas& c, int cx, int base, int s, Face face);
void shop_stall(Canvas& c, int x, int y, int w, int h);

}  // namespace pack::scene
