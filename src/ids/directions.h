// The three ways a direction is written, and the conversions between them:
// - a Direction, 1 ... 8 clockwise from up, 0 none; commands 1 ... 8 are the same directions
//   (a dash adds 10);
// - a facing index, 0 ... 7 clockwise from down (down, down-left, left, ... down-right), the order
//   of the sprite sheets' columns: a sprite's facing is its index times FACING_COLUMN_WIDTH.
#pragma once

enum Direction : int { DIR_NONE = 0, DIR_UP, DIR_UP_RIGHT, DIR_RIGHT, DIR_DOWN_RIGHT, DIR_DOWN,
                       DIR_DOWN_LEFT, DIR_LEFT, DIR_UP_LEFT };
inline constexpr int DIR_DX[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr int DIR_DY[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};

constexpr int FACING_COLUMN_WIDTH = 48;
constexpr int facing_index(int direction) { return (direction + 3) % 8; }
constexpr int direction_of_facing(int index) { return (index + 4) % 8 + 1; }
inline constexpr int FACING_DX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
inline constexpr int FACING_DY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// The sprite column of a direction (DIR_NONE faces down).
inline constexpr int DIR_COLUMN[9] = {0, 192, 240, 288, 336, 0, 48, 96, 144};

constexpr bool directions_agree() {
  for (int f = 0; f < 8; ++f) {
    const int d = direction_of_facing(f);
    if (facing_index(d) != f || FACING_DX[f] != DIR_DX[d] || FACING_DY[f] != DIR_DY[d] ||
        DIR_COLUMN[d] != f * FACING_COLUMN_WIDTH)
      return false;
  }
  return true;
}
static_assert(directions_agree());
