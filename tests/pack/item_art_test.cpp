// The small pictures read at 1x over the map: the status icons above a creature's head and in the
// status bar, and the foods that hop over the eating cat. Each must be a silhouette big enough for
// its cell and ringed by a dark line, so that it reads on every floor theme, light or dark.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_pack_access.h"
#include "ids/pictures.h"

namespace {

using packtest::load_opx;
using packtest::Picture;

struct Cell {
  const char* what;
  const PictureFile* sheet;
  int x, y, size;  // file-local top left and side of the square cell
};

std::vector<Cell> cells() {
  return {
      {"asleep", &PICTURE_PTNS03, 352, 48, 16},   {"slowed", &PICTURE_PTNS03, 368, 48, 16},
      {"confused", &PICTURE_PTNS03, 352, 64, 16}, {"blind", &PICTURE_PTNS03, 368, 64, 16},
      {"hit points", &PICTURE_PTNS03, 240, 64, 16}, {"money", &PICTURE_PTNS03, 256, 64, 16},
      {"poison", &PICTURE_PTNS03, 528, 96, 16},   {"hopping fish meal", &PICTURE_PTNS05, 144, 128, 32},
      {"hopping rice ball", &PICTURE_PTNS05, 176, 128, 32}, {"hopping mystery meal", &PICTURE_PTNS05, 144, 160, 32},
  };
}

double luminance(uint16_t p) {
  const int r = ((p >> 11) & 31) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
  return 0.299 * r + 0.587 * g + 0.114 * b;
}

TEST(SmallPictures, EachIsABigSilhouetteRingedByADarkLine) {
  for (const Cell& c : cells()) {
    const Picture pic = load_opx(*c.sheet);
    if (pic.w == 0) continue;  // load_opx has reported it
    auto drawn = [&](int x, int y) {
      return x >= c.x && y >= c.y && x < c.x + c.size && y < c.y + c.size && pic.at(x, y) != 0;
    };
    int x0 = c.size, y0 = c.size, x1 = -1, y1 = -1, light_edges = 0;
    for (int y = c.y; y < c.y + c.size; ++y)
      for (int x = c.x; x < c.x + c.size; ++x) {
        if (!drawn(x, y)) continue;
        x0 = std::min(x0, x - c.x), x1 = std::max(x1, x - c.x);
        y0 = std::min(y0, y - c.y), y1 = std::max(y1, y - c.y);
        const bool edge = !drawn(x - 1, y) || !drawn(x + 1, y) || !drawn(x, y - 1) || !drawn(x, y + 1);
        if (edge && luminance(pic.at(x, y)) > 110) ++light_edges;
      }
    ASSERT_GE(x1, 0) << c.what << " is empty";
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // at least half the cell both ways and three quarters one way
    EXPECT_GE(std::min(w, h) * 2, c.size) << c.what << " is " << w << " x " << h;
    EXPECT_GE(std::max(w, h) * 4, c.size * 3) << c.what << " is " << w << " x " << h;
    EXPECT_EQ(light_edges, 0) << c.what << ": pixels on its rim that no dark line parts from the floor";
  }
}

}  // namespace
