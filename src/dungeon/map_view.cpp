#include "dungeon/map_view.h"

#include <cstdlib>

#include "dungeon/map_view_shared.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/surfaces.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/damage_numbers.h"
#include "state/dungeon_view.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/object_pictures.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int SUB_COLUMNS = 40;
constexpr int SUB_ROWS = 43;  // three rows below the screen so tall things standing there show
constexpr int FIRST_COLUMN_OFFSET = 18;
constexpr int FIRST_ROW_OFFSET = 19;
constexpr int SW = SUBCELL_WIDTH;
constexpr int SH = SUBCELL_HEIGHT;
constexpr int UNSEEN = -1;
constexpr int bob_offsets[4] = {0, -2, 0, 2};
constexpr int FALL_FRAMES = 28;

constexpr int PATTERN_X = 240, PATTERN_Y = 80, PATTERN_W = 120, PATTERN_H = 64;

int floor_div3(int v) { return v >= 0 ? v / 3 : -((2 - v) / 3); }

// The region of a cell the player knows, UNSEEN for unexplored cells and cells off the grid.
int shown_region(int x, int y) {
  if (!in_map(x, y)) return UNSEEN;
  const uint16_t t = terrain_grid[cell_index(x, y)];
  return (t & TERRAIN_EXPLORED) ? region_of(t) : UNSEEN;
}

bool is_trap_kind(int kind) { return kind >= TRAP_MINE && kind <= TRAP_MULTIPLY; }

struct MapMode {
  bool falling = false;
  int pit_x = -1, pit_y = -1, frame = 0;
};

// One pass of the map: the floor, then row by row the objects and the walls with who stands
// among them, then the floating numbers.
class MapPainter {
 public:
  explicit MapPainter(const MapMode& mode)
      : mode_(mode),
        sight_(mode.falling ? Sight::everything() : Sight::now()),
        blind_(!mode.falling && player.status == STATUS_BLIND),
        bob_(bob_offsets[dungeon_view.map_anim_counter % 4]) {}

  void draw() {
    for (int row = 0; row < SUB_ROWS; ++row) floor_row(row);
    for (int row = 0; row < SUB_ROWS; ++row) {
      object_row(row);
      wall_and_creature_row(row);
    }
    floating_numbers();
  }

 private:
  struct Spot {
    int cx, cy, sx3, sy3, X, Y;
  };

  Spot spot(int column, int row) const {
    const int s = adventure.camera_x - FIRST_COLUMN_OFFSET + column;
    const int r = adventure.camera_y - FIRST_ROW_OFFSET + row;
    Spot p;
    p.cx = floor_div3(s);
    p.cy = floor_div3(r);
    p.sx3 = s - 3 * p.cx;
    p.sy3 = r - 3 * p.cy;
    p.X = SW * column;
    p.Y = SH * row;
    return p;
  }

  bool in_sight(int cx, int cy, int region) const { return sight_.sees(cx, cy, region); }

  void floor_row(int row) {
    for (int column = 0; column < SUB_COLUMNS; ++column) {
      const Spot p = spot(column, row);
      const int region = shown_region(p.cx, p.cy);
      if (region == UNSEEN || region == REGION_ROCK) continue;
      if (shown_region(p.cx, p.cy + 1) == REGION_ROCK) continue;
      const int tile_x = region == REGION_CORRIDOR ? 0 : 144;
      blit_keyed(p.X, p.Y, SURFACE_TILES, tile_x + SW * p.sx3, 96 + SH * p.sy3, SW, SH);
      if (!in_sight(p.cx, p.cy, region)) blit_keyed(p.X, p.Y, SURFACE_TILES, 528, 128, SW, SH);
    }
  }

  void object_row(int row) {
    if (spot(0, row).sy3 != 2) return;
    for (int column = 0; column < SUB_COLUMNS; ++column) {
      const Spot p = spot(column, row);
      const int region = shown_region(p.cx, p.cy);
      if (region == UNSEEN || !in_sight(p.cx, p.cy, region)) continue;
      const ItemWord word = object_grid[cell_index(p.cx, p.cy)];
      if (word == 0 || (word & ITEM_HIDDEN)) continue;
      const int kind = word_kind(word);
      if (p.sx3 == 1) {
        const int marker_x = is_trap_kind(kind) ? 528 : 256;
        const int marker_y = is_trap_kind(kind) ? 112 : 48;
        blit_keyed_clipped(p.X, p.Y - 55 + bob_, SURFACE_TILES, marker_x, marker_y, 16, 16);
      }
      int picture_x, picture_y;
      if (!blind_ && object_picture(kind, picture_x, picture_y))
        blit_keyed_clipped(p.X, p.Y - 39, SURFACE_TILES, picture_x + SW * p.sx3, picture_y, SW, 48);
      if (mode_.falling && p.cx == mode_.pit_x && p.cy == mode_.pit_y) falling_player(p);
    }
  }

  void falling_player(const Spot& p) {
    const int sink = mode_.frame > 20 ? mode_.frame - 20 : 0;
    const int source_x = (5 + mode_.frame % 2) * 48 + SW * p.sx3;
    blit_keyed_clipped(p.X, p.Y + 8 * sink - 55, SURFACE_TILES, source_x, 416, SW, 64 - 8 * sink);
  }

  void wall_and_creature_row(int row) {
    for (int column = 0; column < SUB_COLUMNS; ++column) {
      const Spot p = spot(column, row);
      const int region = shown_region(p.cx, p.cy);
      if (region == REGION_ROCK) {
        const int variant = ((p.cx * p.cy) & 15) == 5 ? 96 : 0;
        blit_keyed_clipped(p.X, p.Y - 36, SURFACE_TILES, 96 + SW * p.sx3 + variant, 96 + SH * p.sy3,
                           SW, SH);
        if (p.sy3 == 2) {
          const int below = shown_region(p.cx, p.cy + 1);
          if (below != UNSEEN && below != REGION_ROCK)
            blit_keyed_clipped(p.X, p.Y - 24, SURFACE_TILES, 48 + SW * p.sx3, 96, SW, 3 * SH);
        }
      }
      if (p.sy3 != 2 || region == UNSEEN) continue;
      const int occupant = occupant_of(terrain_grid[cell_index(p.cx, p.cy)]);
      if (occupant == OCCUPANT_NONE || !in_sight(p.cx, p.cy, region)) continue;
      if (occupant == OCCUPANT_PLAYER) {
        if (!mode_.falling) player_column(p);
      } else if (occupant - OCCUPANT_FIRST_CREATURE < CREATURE_SLOTS) {
        creature_column(p, creature_table[occupant - OCCUPANT_FIRST_CREATURE]);
      }
    }
  }

  void player_column(const Spot& p) {
    const int h = player.frame_height;
    const int x = p.X + player.step_offset_x;
    const int y = p.Y + player.step_offset_y;
    blit_keyed_clipped(x + player.draw_shift_x, y + player.bob - h + 9, SURFACE_TILES,
                       player.facing + SW * p.sx3, player.pose, SW, h);
    if (p.sx3 != 1) return;
    int icon_x, icon_y;
    if (status_icon(player.status, icon_x, icon_y))
      blit_keyed_clipped(x, y - bob_ - h + 8, SURFACE_TILES, icon_x, icon_y, 16, 16);
    if (player.poisoned == 1)
      blit_keyed_clipped(x, y + bob_ - h + 8, SURFACE_TILES, 528, 96, 16, 16);
  }

  void creature_column(const Spot& p, const Creature& c) {
    const int h = c.frame_height;
    const int x = p.X + c.step_offset_x;
    const int y = p.Y + c.step_offset_y;
    if (!blind_ && c.surface >= 1 && c.surface < SURFACE_COUNT)
      blit_keyed_clipped(x + c.shift_x, y + c.shift_y - h + 9, c.surface, c.sprite_x + SW * p.sx3,
                         c.sprite_y, SW, h);
    if (c.hp <= 0) {
      blit_keyed_clipped(x, y - h - bob_, SURFACE_TILES, 304 + SW * p.sx3, 48, SW, 32);
      return;
    }
    if (p.sx3 != 1 || mode_.falling) return;
    int icon_x, icon_y;
    if (status_icon(c.status, icon_x, icon_y))
      blit_keyed_clipped(x, y - h - bob_ + 8, SURFACE_TILES, icon_x, icon_y, 16, 16);
    if (c.poisoned == 1) blit_keyed_clipped(x, y - h + bob_ + 8, SURFACE_TILES, 528, 96, 16, 16);
  }

  // A number rises 4 pixels a frame for six frames; one lying off the screen waits there.
  void floating_numbers() {
    for (DamageNumber& n : dungeon_view.damage_numbers) {
      if (n.age >= 6) continue;
      if (n.screen_x < 0 || n.screen_x > SURFACE_WIDTH - n.width - 1) continue;
      if (n.screen_y < 0 || n.screen_y > 463) continue;
      lock_surface(SURFACE_BACK);
      draw_text(n.screen_x, n.screen_y, format_fullwidth(n.value).c_str());
      n.age += 1;
      n.screen_y -= 4;
      unlock_surface(SURFACE_BACK);
    }
  }

  MapMode mode_;
  Sight sight_;
  bool blind_;
  int bob_;
};

void draw_map(const MapMode& mode) {
  MapPainter(mode).draw();
  dungeon_view.map_anim_counter = (dungeon_view.map_anim_counter + 1) % 400;
}

}  // namespace

bool status_icon(int status, int& sx, int& sy) {
  switch (status) {
    case STATUS_ASLEEP: sx = 352, sy = 48; return true;
    case STATUS_CONFUSED: sx = 352, sy = 64; return true;
    case STATUS_BLIND: sx = 368, sy = 64; return true;
    case STATUS_SLOWED: sx = 368, sy = 48; return true;
    default: return false;
  }
}

Sight Sight::everything() {
  Sight s;
  s.all = true;
  return s;
}

Sight Sight::now() {
  Sight s;
  s.all = player.dungeon != 2 || adventure.floor_lit == 1;
  s.player_x = player.x;
  s.player_y = player.y;
  s.player_region = region_at(player.x, player.y);
  const Creature& partner = creature_table[0];
  s.partner = partner.x != -1;
  s.partner_x = partner.x;
  s.partner_y = partner.y;
  s.partner_region = s.partner ? region_at(partner.x, partner.y) : 0;
  return s;
}

bool Sight::sees(int cx, int cy, int region) const {
  if (all) return true;
  if (std::abs(cx - player_x) <= 1 && std::abs(cy - player_y) <= 1) return true;
  if (is_room_region(region) && region == player_region) return true;
  if (!partner) return false;
  if (std::abs(cx - partner_x) <= 1 && std::abs(cy - partner_y) <= 1) return true;
  return is_room_region(region) && region == partner_region;
}

bool cell_in_sight(int x, int y) { return Sight::now().sees(x, y, region_at(x, y)); }

void draw_background() {
  for (int c = 0; c <= 720; c += PATTERN_W)
    for (int d = -63; d <= 449; d += PATTERN_H)
      blit_keyed_clipped(c - dungeon_view.scroll_x, d + dungeon_view.scroll_y, SURFACE_TILES,
                         PATTERN_X, PATTERN_Y, PATTERN_W, PATTERN_H);
  dungeon_view.scroll_x = (dungeon_view.scroll_x + 1) % PATTERN_W;
  dungeon_view.scroll_y = (dungeon_view.scroll_y + 1) % PATTERN_H;
}

void draw_map_view() { draw_map(MapMode{}); }

void draw_map_view_falling(int x, int y, int frame) {
  MapMode mode;
  mode.falling = true;
  mode.pit_x = x;
  mode.pit_y = y;
  mode.frame = frame;
  draw_map(mode);
}

void draw_play_screen() {
  draw_background();
  draw_map_view();
  draw_status_bar();
}

void pit_fall_frame() {
  draw_background();
  draw_map_view_falling(dungeon_view.pit_x, dungeon_view.pit_y,
                        dungeon_view.pit_fall_counter);
  draw_status_bar();
  unlock_surface(SURFACE_BACK);
  flip_screen();
  dungeon_view.pit_fall_counter += 1;
  if (dungeon_view.pit_fall_counter < FALL_FRAMES) return;
  player.x = -1;
  player.y = -1;
  if (in_map(dungeon_view.pit_x, dungeon_view.pit_y))
    terrain_grid[cell_index(dungeon_view.pit_x, dungeon_view.pit_y)] &= 0x3F;
  play_turn.play_state = PLAY_DESCEND;
  floor_change.wipe_counter = 0;
  floor_change.fell_flag = 1;
}

