// The status bar's mini-map: every explored cell a 3 x 3 square, an object filled, else a floor
// blended over what lies below, and who stands there filled over it.
#include <algorithm>
#include <cstring>

#include "dungeon/map_view.h"
#include "dungeon/map_view_shared.h"
#include "dungeon/minimap_layer.h"
#include "gfx/colour_blend.h"
#include "gfx/image.h"
#include "gfx/locked_area.h"
#include "gfx/pixel_math.h"
#include "gfx/surface.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/player_record.h"

// Explored cells are turned into a stored layer of pixel columns, and each frame paints that layer
// and then the markers of whoever stands on the floor. draw_minimap rebuilds the layer through
// make_layer only when layer_is_current finds that one of its inputs changed. Painting goes
// straight into the locked back buffer, so the caller must hold the lock. Sight and blinking are
// not inputs of the layer: they are tested per frame on the standing list.
MinimapLayer minimap_layer;

namespace {

constexpr uint16_t OBJECT_COLOUR = 0x43F0, CORRIDOR_COLOUR = 0x7D08, ROOM_COLOUR = 0x7FE0;
constexpr uint16_t PLAYER_COLOUR = 0x7FFF, CREATURE_COLOUR = 0x7C18;

// The made flag is tested first, so a fresh layer with zeroed grids never passes for one built
// from an empty floor.
bool layer_is_current(const MinimapLayer& m, bool blind) {
  return m.made && m.blind == blind && m.is565 == screen.is565 &&
         std::memcmp(m.terrain.data(), terrain_grid.data(), sizeof(Grid)) == 0 &&
         std::memcmp(m.objects.data(), object_grid.data(), sizeof(Grid)) == 0;
}

void make_layer(MinimapLayer& m, bool blind) {
  m.made = true;
  m.blind = blind;
  m.is565 = screen.is565;
  m.terrain = terrain_grid;
  m.objects = object_grid;
  m.makes += 1;
  constexpr size_t SIZE = static_cast<size_t>(MINIMAP_W) * MAP_HEIGHT;
  m.colour.assign(SIZE, 0);
  m.blend.assign(SIZE, 0);
  m.paint.assign(SIZE, 0);
  m.begin.assign(MAP_HEIGHT, 0);
  m.end.assign(MAP_HEIGHT, 0);
  m.standing.clear();
  for (int y = 0; y < MAP_HEIGHT; ++y) {
    int first = MINIMAP_W, last = 0;
    for (int x = 0; x < MAP_WIDTH; ++x) {
      const uint16_t terrain = terrain_grid[cell_index(x, y)];
      if (!(terrain & TERRAIN_EXPLORED)) continue;
      const ItemWord word = object_grid[cell_index(x, y)];
      const int region = region_of(terrain);
      // Words from 256 to 511 mark the player's cell, higher ones another creature's. A move
      // therefore changes the grid and forces a rebuild, which keeps this list up to date.
      if (terrain >= 256) m.standing.push_back({x, y, region, terrain < 512});
      uint16_t colour;
      bool blended;
      // A visible object wins over the floor. Hidden ones, or all of them while blind, fall
      // through to the floor colour and so give nothing away.
      if (word != 0 && !(word & ITEM_HIDDEN) && !blind)
        colour = OBJECT_COLOUR, blended = false;
      else if (region != REGION_ROCK)
        colour = region == REGION_CORRIDOR ? CORRIDOR_COLOUR : ROOM_COLOUR, blended = true;
      else
        continue;
      const size_t at = static_cast<size_t>(y) * MINIMAP_W + MINIMAP_CELL * x;
      for (int k = 0; k < MINIMAP_CELL; ++k) {
        m.colour[at + k] = display_colour(colour, screen.is565);
        m.blend[at + k] = blended ? 0xFFFF : 0;
        m.paint[at + k] = 0xFFFF;
      }
      // x only grows, so last is simply overwritten: explored cells 4 and 9 give columns 12 to 29,
      // and the paint mask skips the gap.
      first = std::min(first, MINIMAP_CELL * x);
      last = MINIMAP_CELL * (x + 1);
    }
    if (first < last) m.begin[y] = first, m.end[y] = last;
  }
}

}  // namespace

void draw_minimap() {
  const Sight sight = Sight::now();
  const bool blind = player.status == STATUS_BLIND;
  // The counter runs 0 to 3, so creatures show for two frames and vanish for two; the player's
  // marker ignores this.
  const bool creatures_shown = dungeon_view.minimap_blink < 2 && !blind;
  MinimapLayer& m = minimap_layer;
  if (!layer_is_current(m, blind)) make_layer(m, blind);

  const LockedArea area = locked_area();
  const Clip clip = clip_rect(area, MINIMAP_X, MINIMAP_Y, MINIMAP_W, MINIMAP_H);
  if (!clip.empty()) {
    for (int y = 0; y < MAP_HEIGHT; ++y) {
      const int c0 = std::max(m.begin[y], clip.c0), c1 = std::min(m.end[y], clip.c1);
      if (c0 >= c1) continue;
      const size_t at = static_cast<size_t>(y) * MINIMAP_W + c0;
      const int r0 = std::max(MINIMAP_CELL * y, clip.r0), r1 = std::min(MINIMAP_CELL * (y + 1), clip.r1);
      for (int r = r0; r < r1; ++r)
        paint_layer_row(area.row(MINIMAP_Y + r) + MINIMAP_X + c0, &m.colour[at], &m.blend[at],
                        &m.paint[at], c1 - c0, screen.is565);
    }
  }
  for (const MinimapLayer::Standing& s : m.standing) {
    if (!s.player && !(creatures_shown && sight.sees(s.x, s.y, s.region))) continue;
    fill_rect(MINIMAP_X + MINIMAP_CELL * s.x, MINIMAP_Y + MINIMAP_CELL * s.y, MINIMAP_CELL,
              MINIMAP_CELL, s.player ? PLAYER_COLOUR : CREATURE_COLOUR);
  }
  dungeon_view.minimap_blink = (dungeon_view.minimap_blink + 1) % 4;
}
