// Texture primitives of the story backgrounds: smooth noise, laid stone, planks, wallpaper,
// cumulus clouds, meadow tufts and lamp light. All of them are seeded and deterministic.
#pragma once

#include <cstdint>

#include "pack/draw.h"
#include "pack/image.h"

namespace pack::scene {

// Smooth value noise in 0 ... 1, varying over about `scale` pixels; `fbm` sums three octaves.
double value_noise(double x, double y, double scale, uint32_t seed);
double fbm(double x, double y, double scale, uint32_t seed);

// Courses of dressed stones of uneven height and width: each stone its own tone, lit along its
// upper left edge, shaded along its lower right, set in recessed mortar, some cracked or
// chipped, with moss creeping up from the foot of the wall when `moss` is above 0 (0 ... 256).
void masonry(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed, int moss);
// Flagstones seen from standing height: rows grow deeper toward the front and the joints run
// toward a vanishing point above the middle of the picture.
void flagstones(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed);
// Floorboards in perspective: planks of uneven length, each its own tone, with grain and knots.
void floorboards(Canvas& c, int x, int y, int w, int h, Rgb wood, uint32_t seed);
// Wall paper of small sprigs in a half-drop repeat between pairs of faint stripes.
void wallpaper(Canvas& c, int x, int y, int w, int h, Rgb wall, uint32_t seed);
// A cumulus cloud of jittered puffs: lit crowns at the upper left, a shaded flat base.
void cumulus(Canvas& c, int cx, int cy, int w, int h, Rgb sky_col, uint32_t seed);
// A long low bank of cloud along the horizon, paler and flatter than the clouds above it.
void cloud_bank(Canvas& c, int y, int h, Rgb sky_col, uint32_t seed);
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

}  // namespace pack::scene
