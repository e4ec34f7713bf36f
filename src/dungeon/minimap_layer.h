// The status bar's mini-map as a layer kept between frames: for each row of cells, every pixel
// column's colour and whether it is filled, blended or left alone, and the cells someone stands
// on. It is made again only when the floor's two grids, the cat's blindness or the pixel format
// differ from what it was made from; every frame then paints it a pixel row at a time and puts
// who is in sight over it. Lives for the program; never saved.
#pragma once

#include <cstdint>
#include <vector>

#include "state/floor_map.h"

constexpr int MINIMAP_X = 487, MINIMAP_Y = 247, MINIMAP_CELL = 3;
constexpr int MINIMAP_W = MINIMAP_CELL * MAP_WIDTH, MINIMAP_H = MINIMAP_CELL * MAP_HEIGHT;

struct MinimapLayer {
  bool made = false;
  bool blind = false, is565 = true;
  Grid terrain{}, objects{};  // the grids it was made from
  // Row y of cells, pixel column i: at [y * MINIMAP_W + i], masks 0xFFFF or 0.
  std::vector<uint16_t> colour, blend, paint;
  // The painted pixel columns of each row of cells: begin[y] <= i < end[y].
  std::vector<int> begin, end;
  struct Standing {
    int x, y, region;
    bool player;
  };
  std::vector<Standing> standing;
  // How many times it was made: for the tests that prove a change is seen.
  int makes = 0;
};
extern MinimapLayer minimap_layer;
