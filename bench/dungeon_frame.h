// One whole dungeon frame into the back buffer, shared by the native frame benchmark and its
// browser counterpart: the drifting background, the map view around the cat, the status bar with
// mini-map and gauges, and the one-line message.
#pragma once

#include "app/frame_loop.h"
#include "base/random.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace bench {

// A seeded floor with the pack in `pack_dir`, the face loaded and a message up: by default the
// first floor as a new adventure finds it; a deeper one is built as the descent builds it, with
// its theme and monster sheets, and `explored` marks every cell of it explored (the whole map and
// mini-map drawn).
inline bool prepare_floor(const char* pack_dir, int dungeon = 0, int floor = 1, bool explored = false) {
  platform::set_data_dir(pack_dir);
  if (!load_item_tables().empty() || !load_font_sheet()) return false;
  load_frame_speed();
  seed_random(1);
  player.dungeon = dungeon;
  begin_adventure_floor();
  if (floor > 1) {
    player.floor = floor - 1;
    next_floor();
    load_floor_theme();
    load_floor_sheets();
  }
  if (explored)
    for (int y = 0; y < MAP_HEIGHT; ++y)
      for (int x = 0; x < MAP_WIDTH; ++x) terrain_grid[cell_index(x, y)] |= TERRAIN_EXPLORED;
  lock_surface(2);
  draw_image16_file(384, 0, "nface1.opx");
  unlock_surface(2);
  return true;
}

// Draws one frame; returns a pixel so that the drawing cannot be left out.
inline uint16_t draw_dungeon_frame() {
  show_message(40, sj("すこしおなかがへってきたにゃん"));
  draw_play_screen();
  unlock_surface(SURFACE_BACK);
  return surface_pixels(SURFACE_BACK)[SURFACE_WIDTH * 240 + 320];
}

// The frame period in seconds: 7/4 of the frame speed byte in milliseconds.
inline double frame_period() {
  const int speed = program.frame_speed;
  return speed > 0 ? 7.0 * speed / 4.0 / 1000.0 : 0.033;
}

}  // namespace bench
