// The status bar over the map: gauges, icons, face, mini-map, dungeon name, floor, money and the
// one-line message.
#include <algorithm>

#include "dungeon/map_view.h"
#include "dungeon/map_view_shared.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/surfaces.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace {

constexpr int GAUGE_LENGTH = 160;
constexpr int BAR_LENGTH = 600;

constexpr int MINIMAP_X = 487, MINIMAP_Y = 247, MINIMAP_CELL = 3;
constexpr uint16_t WHITE = 0x7FFF;

bool has_status_icon(int status) {
  int sx, sy;
  return status_icon(status, sx, sy);
}

// A one-pixel white frame around a bar row whose inside starts at y + 1.
void bar_frame(int y) {
  fill_rect(27, y, 602, 1, WHITE);
  fill_rect(27, y + 9, 602, 1, WHITE);
  fill_rect(27, y + 1, 1, 8, WHITE);
  fill_rect(628, y + 1, 1, 8, WHITE);
}

void fullness_gauge() {
  int target = player.max_fullness > 0 ? player.fullness * GAUGE_LENGTH / player.max_fullness : 0;
  target = std::clamp(target, 0, GAUGE_LENGTH);
  if (dungeon_view.shown_fullness < target)
    dungeon_view.shown_fullness = std::min(dungeon_view.shown_fullness + 2, target);
  else if (dungeon_view.shown_fullness > target)
    dungeon_view.shown_fullness = std::max(dungeon_view.shown_fullness - 2, target);
  const int shown = std::clamp(dungeon_view.shown_fullness, 0, GAUGE_LENGTH);
  if (shown < GAUGE_LENGTH)
    blit_keyed(460 + shown, 420, SURFACE_TILES, 384 + shown, 42, GAUGE_LENGTH - shown, 42);
  if (shown > 0) blit_keyed(460, 420, SURFACE_TILES, 384, 0, shown, 42);
}

}  // namespace

void draw_minimap() {
  const Sight sight = Sight::now();
  const bool blind = player.status == STATUS_BLIND;
  const bool creatures_shown = dungeon_view.minimap_blink < 2 && !blind;
  // Each explored cell's square gets its own colour (an object filled, else a floor blended),
  // then who stands there is filled over it. The squares of a row touch, so neighbours with the
  // same colour are drawn as one rectangle: the pixels are the same, the calls far fewer.
  enum class Paint { None, Fill, Blend };
  struct Standing {
    int x;
    uint16_t colour;
  };
  for (int y = 0; y < MAP_HEIGHT; ++y) {
    const int py = MINIMAP_Y + MINIMAP_CELL * y;
    Paint run = Paint::None;
    uint16_t run_colour = 0;
    int run_start = 0;
    auto end_run = [&](int x) {
      const int px = MINIMAP_X + MINIMAP_CELL * run_start, w = MINIMAP_CELL * (x - run_start);
      if (run == Paint::Fill) fill_rect(px, py, w, MINIMAP_CELL, run_colour);
      if (run == Paint::Blend) blend_rect(px, py, w, MINIMAP_CELL, run_colour);
    };
    Standing standing[MAP_WIDTH];
    int standing_count = 0;
    for (int x = 0; x < MAP_WIDTH; ++x) {
      const uint16_t terrain = terrain_grid[cell_index(x, y)];
      Paint paint = Paint::None;
      uint16_t colour = 0;
      if (terrain & TERRAIN_EXPLORED) {
        const ItemWord word = object_grid[cell_index(x, y)];
        const int region = region_of(terrain);
        if (word != 0 && !(word & ITEM_HIDDEN) && !blind)
          paint = Paint::Fill, colour = 0x43F0;
        else if (region != REGION_ROCK)
          paint = Paint::Blend, colour = region == REGION_CORRIDOR ? 0x7D08 : 0x7FE0;
        if (terrain >= 256 && terrain < 512)
          standing[standing_count++] = {x, WHITE};
        else if (terrain >= 512 && creatures_shown && sight.sees(x, y, region))
          standing[standing_count++] = {x, 0x7C18};
      }
      if (paint != run || colour != run_colour) {
        end_run(x);
        run = paint, run_colour = colour, run_start = x;
      }
    }
    end_run(MAP_WIDTH);
    for (int k = 0; k < standing_count; ++k)
      fill_rect(MINIMAP_X + MINIMAP_CELL * standing[k].x, py, MINIMAP_CELL, MINIMAP_CELL,
                standing[k].colour);
  }
  dungeon_view.minimap_blink = (dungeon_view.minimap_blink + 1) % 4;
}

void draw_vital_bars() {
  bar_frame(4);
  const int hp2 = 2 * player.hp;
  const int max2 = 2 * player.max_hp;
  if (dungeon_view.shown_damage > hp2)
    dungeon_view.shown_damage = std::max(dungeon_view.shown_damage - 2, hp2);
  else if (dungeon_view.shown_damage < hp2)
    dungeon_view.shown_damage = hp2;
  const bool poisoned = player.poisoned != 0;
  blend_rect(28, 5, max2, 8, poisoned ? 0x6F60 : 0x03E0);
  if (player.hp > 0) fill_rect(28, 5, hp2, 8, poisoned ? 0x7FE8 : 0x23E4);
  if (max2 < BAR_LENGTH) blend_rect(28 + max2, 5, BAR_LENGTH - max2, 8, 0x0421);
  if (dungeon_view.shown_damage > hp2)
    fill_rect(28 + hp2, 5, dungeon_view.shown_damage - hp2, 8, 0x7C00);

  if (!has_status_icon(player.status)) return;
  bar_frame(24);
  const int t = player.status_counter;
  if (t > 0) {
    blend_rect(28, 25, t, 8, 0x02FF);
    if (t < BAR_LENGTH) blend_rect(28 + t, 25, BAR_LENGTH - t, 8, 0x0421);
  } else {
    blend_rect(28, 25, BAR_LENGTH, 8, 0x0421);
  }
}

void draw_status_bar() {
  fullness_gauge();

  blit_keyed(6, 1, SURFACE_TILES, 240, 64, 16, 16);
  int icon_x, icon_y;
  const bool status_shown = status_icon(player.status, icon_x, icon_y);
  if (status_shown) {
    blit_keyed(6, 21, SURFACE_TILES, icon_x, icon_y, 16, 16);
    blit_keyed(6, 41, SURFACE_TILES, 256, 64, 16, 16);
  } else {
    blit_keyed(6, 21, SURFACE_TILES, 256, 64, 16, 16);
  }

  blit_keyed(16, 346, SURFACE_FACES, 384, 0, 124, 120);

  ambient_step();
  particles_step(player.floor);

  lock_surface(SURFACE_BACK);
  draw_minimap();
  draw_vital_bars();
  draw_text(420, 456, dungeon_name(player.dungeon));
  draw_number(548, 456, player.floor, 2);
  draw_text(580, 456, sj("かい"));
  draw_number(38, status_shown ? 41 : 21, player.money, 8);
  if (message_pager.message_frames > 0) {
    blend_rect(184, 424, 272, 32, WINDOW_BLUE);
    draw_text(192, 432, message_pager.message_text);
    message_pager.message_frames -= 1;
  }
}
