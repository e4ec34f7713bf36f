// Where the map view puts a floor cell on the screen. The camera is a sub-cell position (each cell
// is 3 x 3 sub-cells of 16 x 12 pixels); the first drawn sub-column is the camera's less 18 and the
// first drawn sub-row the camera's less 19, so the camera's own sub-cell lands at (288, 228).
// Everything drawn over the map (effects, flights, damage numbers) places itself from these.
#pragma once

#include "state/floor_map.h"

constexpr int MAP_VIEW_FIRST_COLUMN_OFFSET = 18;
constexpr int MAP_VIEW_FIRST_ROW_OFFSET = 19;

// The left edge of cell column x's 48-pixel picture on the screen.
constexpr int cell_screen_x(int x, int camera_x) {
  return (3 * x - camera_x + MAP_VIEW_FIRST_COLUMN_OFFSET) * SUBCELL_WIDTH;
}
// The top edge of cell row y's 36-pixel floor tile on the screen.
constexpr int cell_screen_y(int y, int camera_y) {
  return (3 * y - camera_y + MAP_VIEW_FIRST_ROW_OFFSET) * SUBCELL_HEIGHT;
}
static_assert(cell_screen_x(5, 15) == 288 && cell_screen_y(5, 15) == 228,
              "the camera's sub-cell is drawn at (288, 228)");
