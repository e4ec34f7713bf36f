// Texture primitives of the story backgrounds: smooth noise, laid stone, planks, wallpaper,
// cumulus clouds, meadow tufts and lamp light. All of them are seeded and deterministic.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "pack/draw.h"
#include "pack/image.h"

namespace pack::scene {

// Smooth value noise in 0 ... 1, varying over about `scale` pixels; `fbm` sums three octaves.
double value_noise(double x, double y, double scale, uint32_t seed);
double fbm(double x, double y, double scale, uint32_t seed);

// Courses of dressed stones of uneven height and width: each stone its own tone, lit along its
// upper left edge, shaded along its lower right, set in recessed mortar, some cracked or
// chipped, with moss creeping up from the foot of the wall when `moss` is above 0 (0 ... 256).
// With `courses`, also gives the top row of every course laid (the first may lie above `y`).
void masonry(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed, int moss, std::vector<int>* courses = nullptr);
// Flagstones seen from standing height: rows grow deeper toward the front and the joints run
// toward a vanishing point above the middle of the picture.
void flagstones(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed);
// Floorboards in perspective: planks of uneven length, each its own tone, with grain and knots.
void floorboards(Canvas& c, int x, int y, int w, int h, Rgb wood, uint32_t seed);
// Wall paper of small sprigs in a half-drop repeat between pairs of faint stripes.
void wallpaper(Canvas& c, int x, int y, int w, int h, Rgb wall, uint32_t seed);
// A cumulus cloud of jittered puffs: lit crowns at the upper left, a shaded flat base.
void cumulus(Canvas& c, int cx, int cy, int w, int h, Rgb sky_col, uint32_t seed);
// Thin wisps of high cloud drawn out across the sky between y0 and y1.
void cirrus(Canvas& c, int y0, int y1, int count, uint32_t seed);
// A long low bank of cloud along the horizon, paler and flatter than the clouds above it.
void cloud_bank(Canvas& c, int y, int h, Rgb sky_col, uint32_t seed);
// Broad rays of light fanning from (ox, oy) over the rectangle, a faint warm lift in ordered
// steps, as sunlight through haze.
// `tapered` shafts narrow to points and fade out two steps at a time well before the far
// edge, as low sun through haze does, instead of running the whole picture at one width.
void sunbeams(Canvas& c, int x, int y, int w, int h, int ox, int oy, Rgb light, uint32_t seed, bool tapered = false);
// Tufts of blades and a few flowers over grass in the rectangle, denser toward its bottom.
void meadow_tufts(Canvas& c, int x, int y, int w, int h, uint32_t seed);
// Light falling off from lamps: pixels beyond `reach` of every lamp sink toward a deep shade,
// those near a lamp warm toward its light; ordered steps, so it survives the palette cut.
struct Lamp {
  int x, y, reach;
};
void lamp_light(Canvas& c, const Lamp* lamps, int count, int darkness);
// A wall torch: an iron bracket and a flickering flame, its top at (cx, cy).
void wall_torch(Canvas& c, int cx, int cy, uint32_t seed);

// --- land (scene_land.cpp) -----------------------------------------------------------------

// Bare ground below the line from (0, left_y) to (width, right_y): strata that widen toward the
// front, stones lit on their upper left with shadows to their lower right, dry tufts.
void rocky_ground(Canvas& c, int left_y, int right_y, Rgb base, uint32_t seed);
// A trodden path between two edges that widen from (top_l, top_r) at `y0` to (bot_l, bot_r) at
// `y1`: worn earth with ruts, pebbles and ragged borders.
void trodden_path(Canvas& c, int y0, int top_l, int top_r, int y1, int bot_l, int bot_r, Rgb base, uint32_t seed);
// Snow lying below the line through `ridge` (x, y pairs, left to right): drifts with soft blue
// shadows, a few rocks showing through and glints where the light catches.
void snowfield(Canvas& c, const std::vector<std::pair<int, int>>& ridge, uint32_t seed);
// A range of far peaks along `base_y`, pale with distance and capped with snow.
void far_peaks(Canvas& c, int base_y, int height, Rgb haze, uint32_t seed);

// --- props (scene_places.cpp) ----------------------------------------------------------------

// A sofa seen from the front between x0 and x1: a buttoned back, seat cushions, rolled arms
// and its shadow on the floor at `floor_y`.
void sofa(Canvas& c, int x0, int top, int x1, int floor_y, Rgb cloth);

}  // namespace pack::scene
