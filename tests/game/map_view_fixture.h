// A small hand-made floor and a tile sheet of solid colours, so that every picture the map view
// draws can be found on the screen by its colour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "creatures/blows.h"
#include "dungeon/map_view.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "play_turn_printers.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace mapview {

// One colour per picture of the tile sheet (RGB565, as pictures are stored).
enum : uint16_t {
  CORRIDOR = 0x0101,
  ROOM = 0x0202,
  FRONT_FACE = 0x0303,
  WALL_TOP = 0x0404,
  WALL_TOP_VARIANT = 0x0505,
  DARKNESS = 0x0606,
  MARKER = 0x0707,
  TRAP_MARKER = 0x0808,
  ASLEEP_ICON = 0x0909,
  POISON_ICON = 0x0A0A,
  DEFEATED = 0x0B0B,
  BACKGROUND = 0x0C0C,
  CAT = 0x0D0D,
  STAIRS = 0x0E0E,
  MINE = 0x0F0F,
  MONSTER = 0x1010,
  FALLING_CAT = 0x1111,
  OPEN_PIT = 0x1212,
};

inline uint16_t* pixels(int k) { return surface_pixels(k); }
inline uint16_t pixel(int k, int x, int y) { return pixels(k)[y * SURFACE_WIDTH + x]; }

inline void paint(int k, int x, int y, int w, int h, uint16_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) pixels(k)[j * SURFACE_WIDTH + i] = c;
}

inline int count(uint16_t c, int x0 = 0, int y0 = 0, int x1 = SURFACE_WIDTH, int y1 = SURFACE_HEIGHT) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += pixel(SURFACE_BACK, x, y) == c;
  return n;
}

// What a 15-bit colour given to fill_rect becomes on the screen.
inline uint16_t filled(uint16_t colour555) {
  uint16_t keep = pixel(SURFACE_COUNT - 1, 0, 0);
  lock_surface(SURFACE_COUNT - 1);
  fill_rect(0, 0, 1, 1, colour555);
  uint16_t c = pixel(SURFACE_COUNT - 1, 0, 0);
  pixels(SURFACE_COUNT - 1)[0] = keep;
  return c;
}

inline void paint_tile_sheet() {
  paint(1, 0, 96, 48, 36, CORRIDOR);
  paint(1, 144, 96, 48, 36, ROOM);
  paint(1, 48, 96, 48, 36, FRONT_FACE);
  paint(1, 96, 96, 48, 36, WALL_TOP);
  paint(1, 192, 96, 48, 36, WALL_TOP_VARIANT);
  paint(1, 528, 128, 16, 12, DARKNESS);
  paint(1, 256, 48, 16, 16, MARKER);
  paint(1, 528, 112, 16, 16, TRAP_MARKER);
  paint(1, 352, 48, 16, 16, ASLEEP_ICON);
  paint(1, 528, 96, 16, 16, POISON_ICON);
  paint(1, 304, 48, 48, 32, DEFEATED);
  paint(1, 240, 80, 120, 64, BACKGROUND);
  paint(1, 0, 160, 384, 256, CAT);
  paint(1, 240, 416, 96, 64, FALLING_CAT);
  paint(1, 144, 48, 48, 48, STAIRS);
  paint(1, 544, 0, 48, 48, MINE);
  paint(1, 592, 96, 48, 48, OPEN_PIT);
  paint(2, 0, 0, 384, 192, MONSTER);
}

// Rock everywhere, one room (region 2) over x 20 ... 26, y 20 ... 24, a corridor east of it along
// y = 22 from x 27 to 40 to a second room (region 3) at x 41 ... 45, y 20 ... 24, and a corridor
// north from the first room along x = 23 from y 19 up to y 10. The cat
// stands at (23, 22) with the camera on her, and sees her room.
inline void build_floor(int dungeon = 0) {
  reset_surfaces();
  paint_tile_sheet();
  adventure = Adventure{};  // rock everywhere, no creatures
  // What the map view and the status bar read of the play task.
  play_turn = PlayTurn{};
  dungeon_view = DungeonView{};
  floor_change = FloorChange{};
  message_pager = MessagePager{};
  for (int y = 20; y <= 24; ++y) {
    for (int x = 20; x <= 26; ++x) terrain_grid[cell_index(x, y)] = 2;
    for (int x = 41; x <= 45; ++x) terrain_grid[cell_index(x, y)] = 3;
  }
  for (int x = 27; x <= 40; ++x) terrain_grid[cell_index(x, 22)] = REGION_CORRIDOR;
  for (int y = 10; y <= 19; ++y) terrain_grid[cell_index(23, y)] = REGION_CORRIDOR;
  player.hp = player.max_hp = 50;
  player.fullness = player.max_fullness = 10000;
  player.frame_width = 48;
  player.frame_height = 64;
  player.pose = POSE_STANDING;
  player.floor = 1;
  player.dungeon = dungeon;
  player.x = 23;
  player.y = 22;
  set_occupant(23, 22, OCCUPANT_PLAYER);
  reveal_at(23, 22);
  adventure.camera_x = 3 * 23;
  adventure.camera_y = 3 * 22;
  reset_sparks_and_explosions();
}

// The top-left screen pixel of cell (cx, cy) for the current camera. With the camera on the
// cat at (23, 22), cells 17 ... 29 across and 16 ... 28 down lie on the screen.
inline int cell_x(int cx) { return SUBCELL_WIDTH * (3 * cx - adventure.camera_x + 18); }
inline int cell_y(int cy) { return SUBCELL_HEIGHT * (3 * cy - adventure.camera_y + 19); }

inline void put_creature(int slot, int x, int y, int status = STATUS_NORMAL) {
  Creature& c = creature_table[slot];
  c = Creature{};
  c.x = x;
  c.y = y;
  c.hp = c.max_hp = 10;
  c.frame_width = 48;
  c.frame_height = 48;
  c.surface = 2;
  c.status = status;
  set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
}

inline void move_creature(int slot, int x, int y) {
  Creature& c = creature_table[slot];
  clear_occupant(c.x, c.y);
  c.x = x;
  c.y = y;
  set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
}

inline void draw_map_alone() {
  std::memset(pixels(SURFACE_BACK), 0, SURFACE_WIDTH * SURFACE_HEIGHT * 2);
  draw_map_view();
}

}  // namespace mapview
