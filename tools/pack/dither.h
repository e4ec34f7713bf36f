// The ordered-dither thresholds every picture of the pack dithers through, so that the story
// pictures, their finishing step and the tile sheet share one pattern of each size.
#pragma once

namespace pack {

// The 2 x 2 threshold (0 ... 3) at (x, y): between two tones a gradient steps through sparse dots,
// a checker and dense dots, as hand dithering does.
inline int bayer2(int x, int y) {
  static constexpr int m[2][2] = {{0, 2}, {3, 1}};
  return m[y & 1][x & 1];
}

// The 4 x 4 threshold (0 ... 15) at (x, y), for tones that meet through a dither.
inline int bayer4(int x, int y) {
  static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return m[y & 3][x & 3];
}

}  // namespace pack
