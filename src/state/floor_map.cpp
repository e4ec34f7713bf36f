/*
 * Reads and marks the cells of the shared terrain grid, uncovers what a walker sees, walks rings
 * around a centre and derives item tiers. Uncovering is mutually recursive: reveal_at() picks the
 * corridor or room form, a corridor cell opens the rooms it touches, and a room's fill hands over
 * again at its corridor cells. The flooded bit brings this to an end.
 */
#include "state/floor_map.h"

#include <algorithm>

#include "gfx/sjis.h"
#include "state/item_data.h"
#include "state/player_record.h"

const int trap_kinds[TRAP_KIND_COUNT] = {TRAP_MINE,  TRAP_SLEEP_GAS, TRAP_CORROSION_GAS,
                                         TRAP_PIT,   TRAP_SUMMON,    TRAP_MULTIPLY};


const char* dungeon_name(int dungeon) {
  switch (dungeon) {
    case 0: return sj("ひなのダンジョン");
    case 1: return sj("とーてむやま");
    case 2: return sj("ラストダンジョン");
    default: return "";
  }
}

int region_at(int x, int y) {
  return in_map(x, y) ? region_of(terrain_grid[cell_index(x, y)]) : REGION_ROCK;
}

bool is_free_walkable(int x, int y) {
  if (!in_map(x, y)) return false;
  uint16_t t = terrain_grid[cell_index(x, y)];
  // Below 256 the occupant byte is zero, so nobody stands there.
  return region_of(t) != REGION_ROCK && t < 256;
}

bool same_room(int region_a, int region_b) {
  return is_room_region(region_a) && region_a == region_b;
}

void set_occupant(int x, int y, int occupant) {
  if (!in_map(x, y)) return;
  uint16_t& t = terrain_grid[cell_index(x, y)];
  t = static_cast<uint16_t>((t & 0x00FF) | ((occupant & 0xFF) << 8));
}

void clear_occupant(int x, int y) { set_occupant(x, y, OCCUPANT_NONE); }

namespace {

// The order matters: the cell itself and its eight neighbours come first, and the four cells two
// steps away start at index 9, which reveal_corridor_cell() tests for.
constexpr int CORRIDOR_OFFSETS[13][2] = {{0, 0},  {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                         {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}, {0, -2},
                                         {2, 0},  {0, 2},  {-2, 0}};
constexpr int ROOM_NEIGHBOURS[8][2] = {{0, -1}, {1, 0},  {0, 1},  {-1, 0},
                                       {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

}  // namespace

void reveal_at(int x, int y) {
  int r = region_at(x, y);
  if (r == REGION_ROCK) return;
  if (r == REGION_CORRIDOR) {
    reveal_corridor_cell(x, y);
    return;
  }
  if (!(terrain_grid[cell_index(x, y)] & TERRAIN_FLOODED)) reveal_room(x, y);
}

void reveal_corridor_cell(int x, int y) {
  for (int i = 0; i < 13; ++i) {
    int dx = CORRIDOR_OFFSETS[i][0], dy = CORRIDOR_OFFSETS[i][1];
    int tx = x + dx, ty = y + dy;
    if (!in_map(tx, ty)) continue;
    uint16_t& t = terrain_grid[cell_index(tx, ty)];
    if (i >= 9) {
      // Two cells straight ahead only a corridor shows, and only past a cell that is not rock.
      if (region_of(t) != REGION_CORRIDOR || region_at(x + dx / 2, y + dy / 2) == REGION_ROCK)
        continue;
    }
    t |= TERRAIN_EXPLORED;
    // Entering only rooms not yet flooded stops the two functions from calling each other forever,
    // since corridor cells never get the flooded bit.
    if (is_room_region(region_of(t)) && !(t & TERRAIN_FLOODED)) reveal_room(tx, ty);
  }
}

void reveal_room(int x, int y) {
  // The last neighbour is followed by the loop instead of a call, which keeps the depth down.
  for (;;) {
    if (!in_map(x, y)) return;
    uint16_t& t = terrain_grid[cell_index(x, y)];
    if (t & TERRAIN_FLOODED) return;
    int r = region_of(t);
    if (r == REGION_ROCK) {
      // The rock around a room is shown as its wall, but the fill does not spread through it.
      t |= TERRAIN_EXPLORED | TERRAIN_FLOODED;
      return;
    }
    if (r == REGION_CORRIDOR) {
      reveal_corridor_cell(x, y);
      return;
    }
    // Marked before visiting the neighbours; otherwise two adjacent cells would keep calling each
    // other.
    t |= TERRAIN_EXPLORED | TERRAIN_FLOODED;
    for (int i = 0; i < 7; ++i) reveal_room(x + ROOM_NEIGHBOURS[i][0], y + ROOM_NEIGHBOURS[i][1]);
    x += ROOM_NEIGHBOURS[7][0];
    y += ROOM_NEIGHBOURS[7][1];
  }
}

// Returns steps, not positions, and never yields the centre. From (0, 0) the first ring is (0, 1),
// (-1, 0), (0, -1), (1, 0); then phases 4 and 5 lead through (1, 1) to (0, 2) while length grows
// to 2.
RingStep RingWalk::next() {
  auto advance = [this](int next_phase, bool longer) {
    if (++count == length) {
      count = 0;
      phase = next_phase;
      if (longer) ++length;
    }
  };
  switch (phase) {
    case 0: phase = 1; return {0, 1};
    case 1: advance(2, false); return {-1, -1};
    case 2: advance(3, false); return {1, -1};
    case 3: advance(4, false); return {1, 1};
    case 4: phase = 5; return {0, 1};
    default: advance(1, true); return {-1, 1};
  }
}


int item_tier_for(int floor) {
  // Floor 12 gives 11 / 5 + 1 = 3, if the table has that many tiers. The lower bound lifts floor
  // -4, which gives 0, to 1.
  int tier = std::min((floor - 1) / 5 + 1, roll_tier_count());
  return std::max(tier, 1);
}

int item_tier() { return item_tier_for(player.floor); }
