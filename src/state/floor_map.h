// The floor: two parallel 50 x 50 grids of 16-bit words. The terrain grid says what a cell is made
// of, whether the player has seen it and who stands on it; the object grid says what lies on it.
// Everything that walks, draws or saves reads these arrays directly, so they stay plain arrays.
#pragma once

#include <array>
#include <cstdint>

#include "ids/item_kinds.h"

constexpr int MAP_WIDTH = 50;
constexpr int MAP_HEIGHT = 50;
constexpr int MAP_CELLS = MAP_WIDTH * MAP_HEIGHT;
// A cell is drawn as 3 x 3 sub-cells of 16 x 12 pixels; the camera counts in sub-cells.
constexpr int SUBCELL = 3;
constexpr int SUBCELL_WIDTH = 16;
constexpr int SUBCELL_HEIGHT = 12;

using Grid = std::array<uint16_t, MAP_CELLS>;

// TerrainCell: bits 0-4 region, bit 5 explored, bit 6 flooded, bits 8-15 occupant.
using TerrainCell = uint16_t;
constexpr uint16_t TERRAIN_REGION = 0x001F;
constexpr uint16_t TERRAIN_EXPLORED = 0x0020;
constexpr uint16_t TERRAIN_FLOODED = 0x0040;
constexpr uint16_t TERRAIN_OCCUPANT = 0xFF00;

constexpr int REGION_ROCK = 0;
constexpr int REGION_CORRIDOR = 1;
constexpr int REGION_FIRST_ROOM = 2;  // rooms are 2 ... 11
constexpr int REGION_LAST_ROOM = 11;
constexpr int REGION_MONSTER_HOUSE = 31;

// The occupant byte: 0 nobody, 1 the player, k + 2 the creature in slot k.
constexpr int OCCUPANT_NONE = 0;
constexpr int OCCUPANT_PLAYER = 1;
constexpr int OCCUPANT_FIRST_CREATURE = 2;

// Object kinds with a fixed meaning on the floor; every other kind is an item kind.

// The traps placed at random: trap_kinds[rand() mod 6].
constexpr int TRAP_KIND_COUNT = 6;
extern const int trap_kinds[TRAP_KIND_COUNT];

constexpr int DUNGEON_COUNT = 3;
// "ひなのダンジョン", "とーてむやま", "ラストダンジョン" in Shift_JIS; "" outside 0 ... 2.
const char* dungeon_name(int dungeon);

// The two grids of the current floor. The generator fills terrain_grid, the population fills
// object_grid; the save file stores both word by word, low byte first.

// The camera in sub-cells; saved before the player record.

// 1 when the whole floor counts as in sight (the last dungeon's darkness); saved.
extern Grid& terrain_grid;  // adventure.terrain_grid
extern Grid& object_grid;   // adventure.object_grid
constexpr bool in_map(int x, int y) { return x >= 0 && x < MAP_WIDTH && y >= 0 && y < MAP_HEIGHT; }
constexpr int cell_index(int x, int y) { return x + MAP_WIDTH * y; }

// Field access on one word.
constexpr int region_of(uint16_t terrain) { return terrain & TERRAIN_REGION; }
constexpr int occupant_of(uint16_t terrain) { return terrain >> 8; }
constexpr bool is_room_region(int region) { return region >= REGION_FIRST_ROOM; }
constexpr int word_kind(ItemWord w) { return w & ITEM_KIND; }
constexpr int word_magnitude(ItemWord w) { return (w & ITEM_MAGNITUDE) >> ITEM_MAGNITUDE_SHIFT; }
// A word from its fields; the magnitude keeps only the seven bits the word holds.
constexpr ItemWord make_item_word(int kind, int magnitude, uint16_t flags = 0) {
  return static_cast<ItemWord>((kind & ITEM_KIND) |
                               ((magnitude & ITEM_MAGNITUDE_MAX) << ITEM_MAGNITUDE_SHIFT) | flags);
}

// The region of (x, y), 0 (rock) outside the grid.
int region_at(int x, int y);
// True inside the grid on a walkable cell nobody stands on.
bool is_free_walkable(int x, int y);
// Same room: both cells are rooms (2 or more) with equal regions; corridors never share a room.
bool same_room(int region_a, int region_b);
// Entering sets the occupant byte (1 = player, k + 2 = creature k) and keeps the low byte;
// leaving clears it. Both ignore cells outside the grid.
void set_occupant(int x, int y, int occupant);
void clear_occupant(int x, int y);

// The explored bits for a player (or the partner) standing at (x, y).
void reveal_at(int x, int y);
void reveal_corridor_cell(int x, int y);
void reveal_room(int x, int y);

// The diamond walk around a centre, nearest rings first: add each offset to the current
// position. Each search for a free cell walks one of its own from the start.
struct RingStep {
  int dx, dy;
};
struct RingWalk {
  int phase = 0, count = 0, length = 1;
  void reset() { *this = RingWalk{}; }
  RingStep next();
};

// The item tier of a floor: min((floor - 1) / 5 + 1, T) with T the roll table's tier count.
int item_tier_for(int floor);
// The tier of the current floor of the player record.
int item_tier();
