#include "dungeon/floor_population.h"

#include <algorithm>

#include "base/random.h"
#include "ids/directions.h"
#include "state/creature.h"
#include "state/damage_numbers.h"
#include "state/item_data.h"
#include "state/player_record.h"

namespace {

// Attempts per scatter run for each dungeon (2500 / 192, / 384, / 256, each + 1).
constexpr int SCATTER_ATTEMPTS[DUNGEON_COUNT] = {MAP_CELLS / 192 + 1, MAP_CELLS / 384 + 1,
                                                 MAP_CELLS / 256 + 1};
constexpr int TRAP_ATTEMPTS = MAP_CELLS / 512 + 1;
constexpr int MONSTER_ATTEMPTS = MAP_CELLS / 128 + 1;

// Dungeon numbers from a save file may be anything; the tables know three.
int dungeon_number() { return std::clamp(player.dungeon, 0, DUNGEON_COUNT - 1); }

struct Cell {
  int x, y;
};

Cell random_cell() {
  int x = next_random() % MAP_WIDTH;
  int y = next_random() % MAP_HEIGHT;
  return {x, y};
}

// Draws until the cell is a room cell (terrain 2 or more, occupied or not) with nothing on it.
Cell random_room_cell_without_object() {
  for (;;) {
    Cell c = random_cell();
    int i = cell_index(c.x, c.y);
    if (terrain_grid[i] >= REGION_FIRST_ROOM && object_grid[i] == 0) return c;
  }
}

Cell random_free_room_cell() {
  for (;;) {
    Cell c = random_cell();
    if (is_free_room_cell(c.x, c.y)) return c;
  }
}

enum class Scatter { Chest, Gold, Item };

void scatter(Scatter what, int tier) {
  for (int n = 0; n < SCATTER_ATTEMPTS[dungeon_number()]; ++n) {
    Cell c = random_cell();
    int i = cell_index(c.x, c.y);
    if (terrain_grid[i] < REGION_FIRST_ROOM || object_grid[i] != 0) continue;
    switch (what) {
      case Scatter::Chest: object_grid[i] = make_item_word(OBJ_CHEST, 8 * tier + next_random() % 8); break;
      case Scatter::Gold: object_grid[i] = make_item_word(OBJ_GOLD, 8 * tier + next_random() % 8); break;
      case Scatter::Item: object_grid[i] = roll_item_word(tier); break;
    }
  }
}

// Puts a copy of `record` into slot `slot` on (x, y), marked; a zero facing gets a random one.
void place_special(int slot, const MonsterKind& record, int x, int y) {
  Creature& c = creature_table[slot];
  c = record;
  set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
  c.x = x;
  c.y = y;
  if (c.sprite_x == 0) c.sprite_x = (next_random() % 8) * FACING_COLUMN_WIDTH;
}

bool any_free_cell_around(int sx, int sy) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (is_free_room_cell(sx + dx, sy + dy)) return true;
  return false;
}

// The nearest free room cell around the entrance by the ring walk, for an entrance boxed in on
// all eight sides; false when the floor has none at all.
bool nearest_free_room_cell(int sx, int sy, Cell& out) {
  RingWalk walk;
  int x = sx, y = sy;
  for (int n = 0; n < MAP_CELLS * 4; ++n) {
    RingStep s = walk.next();
    x += s.dx;
    y += s.dy;
    if (is_free_room_cell(x, y)) {
      out = {x, y};
      return true;
    }
  }
  return false;
}

// The partner goes into slot next_slot (0) next to the entrance. Returns the slots used.
int place_partner(int next_slot, Cell start) {
  int found = -1;
  for (int s = 0; s < CREATURE_SLOTS; ++s)
    if (creature_table[s].kind == MONSTER_PARTNER && creature_table[s].hp > 0) found = s;
  if (found == -1) {
    creature_table[next_slot] = special_kind(MONSTER_PARTNER);
  } else if (found != next_slot) {
    creature_table[next_slot] = creature_table[found];
    Creature& old = creature_table[found];
    old.kind = 0;
    old.hp = 0;
    old.x = -1;
  }
  Cell c{};
  if (any_free_cell_around(start.x, start.y)) {
    do {
      c.x = start.x + (next_random() % 3 - 1);
      c.y = start.y + (next_random() % 3 - 1);
    } while (!is_free_room_cell(c.x, c.y));
  } else if (!nearest_free_room_cell(start.x, start.y, c)) {
    creature_table[next_slot].x = -1;
    creature_table[next_slot].hp = 0;
    return next_slot;
  }
  Creature& p = creature_table[next_slot];
  set_occupant(c.x, c.y, next_slot + OCCUPANT_FIRST_CREATURE);
  p.x = c.x;
  p.y = c.y;
  p.sprite_x = (next_random() % 8) * FACING_COLUMN_WIDTH;
  return next_slot + 1;
}

}  // namespace

bool is_free_room_cell(int x, int y) {
  if (!in_map(x, y)) return false;
  int i = cell_index(x, y);
  return terrain_grid[i] >= REGION_FIRST_ROOM && terrain_grid[i] < 256 && object_grid[i] == 0;
}

ItemWord roll_item_word(int tier) {
  const int d = dungeon_number();
  const int row = tier - 1;
  // A table without columns still rolls from the extra columns rather than dividing by zero.
  const int columns = std::max(roll_column_count() + 2 * d, 1);
  const int column = next_random() % columns;
  const int kind = stock_kind(row, column);
  const int category = item_category(kind);
  const int bound = stock_magnitude(row, column);
  int magnitude = 0;
  uint16_t flags = 0;
  switch (category) {
    case CATEGORY_WEAPON:
    case CATEGORY_SHIELD:
      if (d == 2 && next_random() % 3 == 0) {
        magnitude = 1;
        flags |= ITEM_NEGATIVE;
      }
      break;
    case CATEGORY_POT: magnitude = 2 * (next_random() % 3 + 2); break;
    // A missile stack with bound 0 (an extra column, or a table that gives none) holds one
    // missile; the draw is made all the same.
    case CATEGORY_MISSILE: magnitude = next_random() % std::max(bound, 1) + 1; break;
    default: magnitude = next_random() % (bound + 1); break;
  }
  if (d > 0 && next_random() % 2 == 0 && kind != KIND_IDENTIFY_CHANT && category != CATEGORY_FOOD)
    flags |= ITEM_UNIDENTIFIED;
  return make_item_word(kind, magnitude, flags);
}

void place_rolled_item(int x, int y, int tier) {
  if (!in_map(x, y)) return;
  object_grid[cell_index(x, y)] = roll_item_word(tier);
}

void scatter_hidden_traps() {
  for (int n = 0; n < TRAP_ATTEMPTS; ++n) {
    Cell c = random_cell();
    int i = cell_index(c.x, c.y);
    // Any walkable cell, whatever else its word holds: once the floor is explored, rock the cat
    // has seen carries the explored bit, and no trap may lie inside it.
    if (region_of(terrain_grid[i]) != REGION_ROCK && object_grid[i] == 0)
      object_grid[i] = make_item_word(trap_kinds[next_random() % TRAP_KIND_COUNT], 0, ITEM_HIDDEN);
  }
}

StartCell populate_floor(int tier) {
  object_grid.fill(0);
  clear_damage_numbers();
  int next_slot = 0;
  const int d = dungeon_number();
  const int floor = player.floor;

  if (d == 0 && floor >= 10) {
    Cell c = random_room_cell_without_object();
    object_grid[cell_index(c.x, c.y)] = OBJ_HANDKERCHIEF;
  } else if (!((d == 1 && floor >= 21) || (d == 2 && floor >= 31))) {
    Cell c = random_room_cell_without_object();
    object_grid[cell_index(c.x, c.y)] = OBJ_STAIRS;
  }
  const Cell start = random_room_cell_without_object();
  object_grid[cell_index(start.x, start.y)] = OBJ_ENTRANCE;

  scatter(Scatter::Chest, tier);
  scatter(Scatter::Gold, tier);
  scatter(Scatter::Item, tier);
  scatter(Scatter::Item, tier);

  scatter_hidden_traps();

  if (d > 0) next_slot = place_partner(next_slot, start);

  auto place_single = [&](int kind) {
    if (next_slot >= CREATURE_SLOTS) return;
    Cell c = random_free_room_cell();
    place_special(next_slot++, special_kind(kind), c.x, c.y);
  };
  if (d == 2 && floor % 5 == 0) place_single(MONSTER_SHOPKEEPER);
  if (d == 1 && floor >= 21) place_single(MONSTER_DOOR);
  if (d == 2 && floor >= 31) {
    Cell c{};
    do {
      c.x = next_random() % MAP_WIDTH;
      c.y = next_random() % (MAP_HEIGHT - 1);
    } while (!is_free_room_cell(c.x, c.y) || !is_free_room_cell(c.x, c.y + 1));
    if (next_slot < CREATURE_SLOTS)
      place_special(next_slot++, special_kind(MONSTER_LAST_BOSS), c.x, c.y);
    if (next_slot < CREATURE_SLOTS)
      place_special(next_slot++, special_kind(MONSTER_HINA), c.x, c.y + 1);
  }

  for (int n = 0; n < MONSTER_ATTEMPTS; ++n) {
    Cell c = random_cell();
    if (is_free_room_cell(c.x, c.y) && next_slot < CREATURE_SLOTS) {
      int position = kind_for_floor(floor);
      spawn_creature(c.x, c.y, next_slot++, position);
    }
  }

  // Nothing frees a slot during the house loop, so once the table is full it stays full and
  // the scan for a free slot can stop (an arena has over two thousand house cells).
  bool table_full = false;
  for (int i = 0; i < MAP_CELLS; ++i) {
    if (region_of(terrain_grid[i]) != REGION_MONSTER_HOUSE || terrain_grid[i] >= 256) continue;
    int x = i % MAP_WIDTH, y = i / MAP_WIDTH;
    int s = table_full ? -1 : find_free_slot();
    table_full = s == -1;
    if (s != -1 && !(x == start.x && y == start.y)) {
      int position = kind_for_floor(floor);
      spawn_creature(x, y, s, position);
      if (next_random() % 2 == 0) {
        creature_table[s].status = STATUS_WAIT_ROOM;
        creature_table[s].status_counter = 0;
      }
    }
    if (object_grid[i] == 0 && next_random() % 20 == 0) place_rolled_item(x, y, tier);
  }
  return {start.x, start.y};
}

void spawn_wandering_monster(int px, int py) {
  int s = find_free_slot();
  Cell c{};
  do {
    c = random_cell();
  } while (region_at(c.x, c.y) == REGION_ROCK);
  uint16_t t = terrain_grid[cell_index(c.x, c.y)];
  if (s == -1 || region_of(t) == region_at(px, py) || t >= 256) return;
  spawn_creature(c.x, c.y, s, kind_for_floor(player.floor));
}
