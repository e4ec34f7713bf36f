// The terrain of a new floor: ten rooms (rectangles or caves, free to overlap and merge) thrown
// onto rock, corridors until every surviving room reaches every other, and on deeper floors of
// the later dungeons one room turned into a monster house; the last dungeon's floors from 31 on
// are one open arena. Every draw comes from the game's generator, in a fixed order.
#pragma once

#include "state/floor_map.h"

// The new terrain for the dungeon and floor of the player record: region values only (0, 1,
// 2 ... 11, 31), no explored, flooded or occupant bits. Only 50 x 50 floors exist.
Grid generate_terrain(int tier);

// 4-connected fill from (x, y), which the caller has already set to v: every reachable room cell
// (value 2 or more) not equal to v becomes v; rock and corridors bound it.
void relabel_room(Grid& grid, int x, int y, uint16_t v);
