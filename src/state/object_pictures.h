// Where each item kind's 48 x 48 picture lies on the tile sheet: the map view draws them, and a
// flight draws the item it carries.
#pragma once

#include <array>

struct ObjectPicture {
  int x = -1, y = -1;
};

// The 48 x 48 picture of each object kind on the tile sheet; kinds without one draw nothing.
constexpr std::array<ObjectPicture, 64> object_pictures() {
  std::array<ObjectPicture, 64> p{};
  auto set = [&](int from, int to, int x, int y) {
    for (int k = from; k <= to; ++k) p[k] = {x, y};
  };
  set(1, 1, 96, 48);
  set(2, 2, 144, 48);
  set(3, 3, 0, 0);
  set(4, 4, 48, 0);
  set(5, 9, 0, 48);
  set(10, 12, 48, 48);
  set(13, 19, 240, 0);
  set(20, 20, 96, 0);
  set(21, 21, 144, 0);
  set(22, 22, 192, 0);
  set(23, 25, 288, 0);
  set(26, 28, 384, 96);
  set(29, 29, 544, 0);
  set(30, 30, 592, 0);
  set(31, 31, 544, 48);
  set(32, 32, 592, 48);
  set(33, 33, 544, 96);
  set(34, 34, 592, 96);
  set(35, 35, 480, 96);
  set(36, 37, 240, 0);
  set(38, 38, 288, 0);
  set(39, 41, 384, 208);
  set(42, 44, 336, 0);
  set(45, 47, 288, 0);
  set(48, 48, 432, 208);
  set(49, 53, 288, 0);
  return p;
}
inline constexpr std::array<ObjectPicture, 64> OBJECT_PICTURES = object_pictures();

// The tile-sheet cell of an object kind's 48 x 48 picture (also drawn for an item in flight);
// false for kinds without one.
inline bool object_picture(int kind, int& sx, int& sy) {
  if (kind < 0 || kind >= static_cast<int>(OBJECT_PICTURES.size())) return false;
  const ObjectPicture& p = OBJECT_PICTURES[kind];
  if (p.x < 0) return false;
  sx = p.x;
  sy = p.y;
  return true;
}
