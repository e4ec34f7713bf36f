// The floor catalog: one floor of a dungeon built from a seed, as JSON, for players and bug
// reports. Reproducible: the seed, then the terrain and the population, and no other draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_hooks.h"

// {"terrain": [...], "objects": [...], "start": [x, y], "creatures": [...]} for dungeon d
// (0 ... 2), floor f (1 ...) and the seed. The item tables must be loaded.
std::string print_floor_json(int dungeon, int floor, uint32_t seed);

struct FloorRequest {
  int dungeon = 0, floor = 1;
};
// "D:F" with D in 0 ... 2 and F from 1 to the dungeon's deepest floor; nothing for anything else.
std::optional<FloorRequest> parse_floor_request(std::string_view text);
// The last floor of a dungeon (10, 21, 31); 0 for a dungeon that does not exist.
int deepest_floor(int dungeon);
// The one-line complaint about a bad "D:F" value of `option`, on standard error.
void report_bad_floor_request(const char* option, std::string_view value);

// "--print-floor D:F": prints the catalog of that floor (seeded with --seed, default 1) to
// standard output and ends the program.
GameOption print_floor_option();
