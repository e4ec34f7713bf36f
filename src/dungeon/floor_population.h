// Furnishing a new floor: stairs or the story object, the entrance (the start cell), chests,
// money, items, hidden traps, the partner, the special characters, the monsters and the monster
// house. Also the item roll that chests and the shop use, and the periodic spawn during play.
#pragma once

#include "state/floor_map.h"

struct StartCell {
  int x = -1, y = -1;
};

// Fills object_grid (replacing it) and the creature table from slot 0 upward for the terrain
// in terrain_grid and the dungeon and floor of the player record; returns the entrance. The
// caller has emptied the table with clear_creatures, keeping a living partner between floors.
StartCell populate_floor(int tier);

// The trap attempts of a floor: random cells with nothing on them (room or corridor, occupied or
// not) get a hidden random trap; attempts that miss are lost. The trap that multiplies traps
// runs them again.
void scatter_hidden_traps();

// A random item of the tier for the player's dungeon.
ItemWord roll_item_word(int tier);
// Writes roll_item_word(tier) into object_grid at (x, y), replacing what lay there.
void place_rolled_item(int x, int y, int tier);
// One attempt to add a monster during play, never in the region of the player's cell (px, py).
void spawn_wandering_monster(int px, int py);

// A cell whose terrain word is 2 ... 255 (a room, nobody on it) and whose object word is 0.
bool is_free_room_cell(int x, int y);
