#include "dungeon/map_view.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "dungeon/map_view_shared.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/tiled_fill.h"
#include "ids/surfaces.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/damage_numbers.h"
#include "state/dungeon_view.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/object_pictures.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int SUB_COLUMNS = 40;
constexpr int SUB_ROWS = 43;  // three rows below the screen so tall things standing there show
constexpr int SW = SUBCELL_WIDTH;
constexpr int SH = SUBCELL_HEIGHT;
constexpr int UNSEEN = -1;
// Indexed by map_anim_counter % 4, so markers and icons sway by two pixels.
constexpr int bob_offsets[4] = {0, -2, 0, 2};
constexpr int FALL_FRAMES = 28;

constexpr int PATTERN_X = 240, PATTERN_Y = 80, PATTERN_W = 120, PATTERN_H = 64;

// Plain division rounds toward zero and would merge the cells on both sides of the map edge. Here
// -1 and -3 give -1, and -4 gives -2.
int floor_div3(int v) { return v >= 0 ? v / 3 : -((2 - v) / 3); }

// Relies on the trap kinds being numbered without gaps from TRAP_MINE to TRAP_MULTIPLY.
bool is_trap_kind(int kind) { return kind >= TRAP_MINE && kind <= TRAP_MULTIPLY; }

struct MapMode {
  bool falling = false;
  int pit_x = -1, pit_y = -1, frame = 0;
};

// What the three passes need of one cell, looked up once per frame: the region the player knows
// (UNSEEN for unexplored cells and cells off the grid), whether it is in sight, and its words.
struct ViewCell {
  int region = UNSEEN;
  bool in_sight = false;
  uint16_t terrain = 0;
  ItemWord object = 0;
};

// The cells under the drawn sub-cells, and the row below the last (for the walls' front faces).
// 40 sub-columns touch at most 15 cells, 43 sub-rows at most 16.
constexpr int VIEW_COLUMNS = (SUB_COLUMNS + 4) / 3 + 1;
constexpr int VIEW_ROWS = (SUB_ROWS + 4) / 3 + 2;

// One pass of the map: the floor, then row by row the objects and the walls with who stands
// among them, then the floating numbers.
class MapPainter {
 public:
  explicit MapPainter(const MapMode& mode)
      : mode_(mode),
        blind_(!mode.falling && player.status == STATUS_BLIND),
        bob_(bob_offsets[dungeon_view.map_anim_counter % 4]) {
    first_s_ = adventure.camera_x - MAP_VIEW_FIRST_COLUMN_OFFSET;
    first_r_ = adventure.camera_y - MAP_VIEW_FIRST_ROW_OFFSET;
    first_cx_ = floor_div3(first_s_);
    first_cy_ = floor_div3(first_r_);
    const Sight sight = mode.falling ? Sight::everything() : Sight::now();
    for (int j = 0; j < VIEW_ROWS; ++j)
      for (int i = 0; i < VIEW_COLUMNS; ++i) {
        const int x = first_cx_ + i, y = first_cy_ + j;
        ViewCell& c = cells_[j][i];
        if (!in_map(x, y)) continue;
        c.terrain = terrain_grid[cell_index(x, y)];
        c.object = object_grid[cell_index(x, y)];
        if (c.terrain & TERRAIN_EXPLORED) c.region = region_of(c.terrain);
        c.in_sight = sight.sees(x, y, c.region);
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        if (occupant_of(c.terrain) != OCCUPANT_NONE)
          occupied_[j] |= bit;
        else if (c.region == REGION_ROCK)
          bare_rock_[j] |= bit;
        if (c.region != UNSEEN && c.in_sight && c.object != 0 && !(c.object & ITEM_HIDDEN))
          shown_objects_[j] |= bit;
      }
  }

  void draw() {
    floor_pass();
    for (int row = 0; row < SUB_ROWS; ++row) {
      object_row(row);
      wall_and_creature_row(row);
    }
    floating_numbers();
  }

 private:
  // A sub-cell on the screen: its cell (in the grid and in the table), its place inside the
  // cell and its screen position.
  struct Spot {
    int cx, cy, sx3, sy3, X, Y;
    const ViewCell* cell;
    const ViewCell* below;
  };

  // The sub-cells of one sub-row, left to right, in the cells of `cells` (bits of table columns)
  // that `wanted` picks.
  template <typename Wanted, typename F>
  void each_spot(int row, uint16_t cells, Wanted&& wanted, F&& f) const {
    const int r = first_r_ + row;
    const int j = floor_div3(r) - first_cy_;
    Spot p;
    p.cy = first_cy_ + j;
    p.sy3 = r - 3 * p.cy;
    p.Y = SH * row;
    each_cell_of_row(cells, [&](int i, int c0, int c1, int sx3) {
      const ViewCell& cell = cells_[j][i];
      if (!wanted(cell)) return;
      p.cx = first_cx_ + i;
      p.cell = &cell;
      p.below = &cells_[j + 1][i];
      for (int column = c0; column < c1; ++column) {
        p.X = SW * column;
        p.sx3 = sx3 + column - c0;
        f(p);
      }
    });
  }

  int row_sy3(int row) const {
    const int r = first_r_ + row;
    return r - 3 * floor_div3(r);
  }

  // The sub-cells of one cell that lie in a sub-row, columns c0 <= column < c1, the first of them
  // at sx3 in its cell; f(i, c0, c1, sx3) for each cell of the row in `cells` (bits of table
  // columns), left to right, i its table column.
  template <typename F>
  void each_cell_of_row(uint16_t cells, F&& f) const {
    const int first_sx3 = first_s_ - 3 * first_cx_;
    for (unsigned left = cells; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      const int start = 3 * i - first_sx3;
      if (start >= SUB_COLUMNS) return;
      f(i, std::max(start, 0), std::min(start + 3, SUB_COLUMNS), i == 0 ? first_sx3 : 0);
    }
  }

  // The floor tiles, a cell at a time: a cell's sub-cells all pass or fail the same test and lie
  // side by side in the tile and on the screen, so one blit copies those of them that are drawn
  // (the sub-rows below the screen never are). The darkness goes over each sub-cell after.
  void floor_pass() {
    constexpr int SCREEN_SUB_ROWS = SURFACE_HEIGHT / SH;
    for (int j = 0; j < VIEW_ROWS - 1; ++j) {
      const int top = 3 * (first_cy_ + j) - first_r_;
      const int r0 = std::max(top, 0), r1 = std::min(top + 3, SCREEN_SUB_ROWS);
      if (r0 >= r1) continue;
      each_cell_of_row(EVERY_CELL, [&](int i, int c0, int c1, int sx3) {
        const ViewCell& cell = cells_[j][i];
        if (cell.region == UNSEEN || cell.region == REGION_ROCK) return;
        if (cells_[j + 1][i].region == REGION_ROCK) return;
        const int tile_x = cell.region == REGION_CORRIDOR ? 0 : 144;
        blit_keyed(SW * c0, SH * r0, SURFACE_TILES, tile_x + SW * sx3, 96 + SH * (r0 - top),
                   SW * (c1 - c0), SH * (r1 - r0));
        if (cell.in_sight) return;
        for (int row = r0; row < r1; ++row)
          for (int column = c0; column < c1; ++column)
            blit_keyed(SW * column, SH * row, SURFACE_TILES, 528, 128, SW, SH);
      });
    }
  }

  void object_row(int row) {
    if (row_sy3(row) != 2) return;
    auto shows_object = [](const ViewCell& c) {
      return c.region != UNSEEN && c.in_sight && c.object != 0 && !(c.object & ITEM_HIDDEN);
    };
    each_spot(row, shown_objects_[floor_div3(first_r_ + row) - first_cy_], shows_object, [&](const Spot& p) {
      const int kind = word_kind(p.cell->object);
      if (p.sx3 == 1) {
        const int marker_x = is_trap_kind(kind) ? 528 : 256;
        const int marker_y = is_trap_kind(kind) ? 112 : 48;
        blit_keyed_clipped(p.X, p.Y - 55 + bob_, SURFACE_TILES, marker_x, marker_y, 16, 16);
      }
      int picture_x, picture_y;
      if (!blind_ && object_picture(kind, picture_x, picture_y))
        blit_keyed_clipped(p.X, p.Y - 39, SURFACE_TILES, picture_x + SW * p.sx3, picture_y, SW, 48);
      if (mode_.falling && p.cx == mode_.pit_x && p.cy == mode_.pit_y) falling_player(p);
    });
  }

  void falling_player(const Spot& p) {
    // After frame 20 the picture drops 8 pixels a frame and loses 8 in height, so its lower edge
    // stays put and it seems to vanish into the pit. Frame 24 draws 32 pixels of height and frame
    // 27 the last 8, so FALL_FRAMES may not go beyond 28 without changing this.
    const int sink = mode_.frame > 20 ? mode_.frame - 20 : 0;
    const int source_x = (5 + mode_.frame % 2) * 48 + SW * p.sx3;
    blit_keyed_clipped(p.X, p.Y + 8 * sink - 55, SURFACE_TILES, source_x, 416, SW, 64 - 8 * sink);
  }

  // A rock cell nobody stands in draws its wall top (and at its bottom sub-row its front face)
  // for all its sub-columns of the row in one blit each: the columns do not overlap one another.
  // Any other cell goes a sub-column at a time, its walls between the columns of who stands there.
  void wall_and_creature_row(int row) {
    const int r = first_r_ + row;
    const int j = floor_div3(r) - first_cy_;
    const int sy3 = r - 3 * (first_cy_ + j);
    const int Y = SH * row;
    each_cell_of_row(bare_rock_[j], [&](int i, int c0, int c1, int sx3) {
      const ViewCell& cell = cells_[j][i];
      if (cell.region != REGION_ROCK || occupant_of(cell.terrain) != OCCUPANT_NONE) return;
      const int cx = first_cx_ + i, cy = first_cy_ + j;
      const int variant = ((cx * cy) & 15) == 5 ? 96 : 0;
      const int X = SW * c0, w = SW * (c1 - c0);
      blit_keyed_clipped(X, Y - 36, SURFACE_TILES, 96 + SW * sx3 + variant, 96 + SH * sy3, w, SH);
      if (sy3 != 2) return;
      const int below = cells_[j + 1][i].region;
      if (below != UNSEEN && below != REGION_ROCK)
        blit_keyed_clipped(X, Y - 24, SURFACE_TILES, 48 + SW * sx3, 96, w, 3 * SH);
    });
    // Who stands in sight at the bottom sub-row of a cell, and the walls of a rock cell someone
    // stands in.
    auto has_column = [sy3](const ViewCell& c) {
      if (occupant_of(c.terrain) == OCCUPANT_NONE) return false;
      return c.region == REGION_ROCK || (sy3 == 2 && c.region != UNSEEN && c.in_sight);
    };
    each_spot(row, occupied_[j], has_column, [&](const Spot& p) {
      const int region = p.cell->region;
      const int occupant = occupant_of(p.cell->terrain);
      if (region == REGION_ROCK) {
        if (occupant == OCCUPANT_NONE) return;  // drawn above
        const int variant = ((p.cx * p.cy) & 15) == 5 ? 96 : 0;
        blit_keyed_clipped(p.X, p.Y - 36, SURFACE_TILES, 96 + SW * p.sx3 + variant, 96 + SH * p.sy3,
                           SW, SH);
        if (p.sy3 == 2) {
          const int below = p.below->region;
          if (below != UNSEEN && below != REGION_ROCK)
            blit_keyed_clipped(p.X, p.Y - 24, SURFACE_TILES, 48 + SW * p.sx3, 96, SW, 3 * SH);
        }
      }
      if (p.sy3 != 2 || region == UNSEEN) return;
      if (occupant == OCCUPANT_NONE || !p.cell->in_sight) return;
      if (occupant == OCCUPANT_PLAYER) {
        if (!mode_.falling) player_column(p);
      } else if (occupant - OCCUPANT_FIRST_CREATURE < CREATURE_SLOTS) {
        creature_column(p, creature_table[occupant - OCCUPANT_FIRST_CREATURE]);
      }
    });
  }

  // Draws one of three strips, with the lower edge 9 pixels below the sub-row's top before the
  // bob. Status and poison icons share a place but sway in opposite directions.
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
    // A creature without hit points gets an extra picture above it, even when the player is blind,
    // and no status icons.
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
  bool blind_;
  int bob_;
  int first_s_ = 0, first_r_ = 0;    // the first drawn sub-column and sub-row
  int first_cx_ = 0, first_cy_ = 0;  // their cell: the table's first column and row
  ViewCell cells_[VIEW_ROWS][VIEW_COLUMNS];
  // For each table row, bits of its columns: the cells someone stands in, the rock cells nobody
  // stands in, and the cells whose object shows; the passes walk only the cells they draw.
  static constexpr uint16_t EVERY_CELL = (1u << VIEW_COLUMNS) - 1;
  static_assert(VIEW_COLUMNS <= 16);
  uint16_t occupied_[VIEW_ROWS] = {}, bare_rock_[VIEW_ROWS] = {}, shown_objects_[VIEW_ROWS] = {};
};

void draw_map(const MapMode& mode) {
  MapPainter(mode).draw();
  dungeon_view.map_anim_counter = (dungeon_view.map_anim_counter + 1) % 400;
}

}  // namespace

// When it returns false, sx and sy are left unset.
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

// Sight is limited in dungeon 2 alone, until its floor is lit. Slot 0 is read as the partner
// because populate_floor places her there first; x = -1 means she is absent.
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

// The player and the partner each see the eight cells around them and the whole room they stand
// in. Corridor cells share one region value, so they are kept out of the room test.
bool Sight::sees(int cx, int cy, int region) const {
  if (all) return true;
  if (std::abs(cx - player_x) <= 1 && std::abs(cy - player_y) <= 1) return true;
  if (is_room_region(region) && region == player_region) return true;
  if (!partner) return false;
  if (std::abs(cx - partner_x) <= 1 && std::abs(cy - partner_y) <= 1) return true;
  return is_room_region(region) && region == partner_region;
}

bool cell_in_sight(int x, int y) { return Sight::now().sees(x, y, region_at(x, y)); }

// The pattern laid edge to edge, its tiles' left edges at 120 k - scroll_x and their tops at
// 64 k - 63 + scroll_y (the scroll stays within one tile): every screen pixel is covered once, so
// it is drawn as one tiled fill.
void draw_background() {
  fill_keyed_tiled(SURFACE_TILES, PATTERN_X, PATTERN_Y, PATTERN_W, PATTERN_H, dungeon_view.scroll_x,
                   PATTERN_H - 1 - dungeon_view.scroll_y);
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

