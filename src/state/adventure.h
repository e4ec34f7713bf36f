// The adventure: everything the save file of a book holds, in the file's order, and nothing else.
// A new adventure and a loaded one replace it whole; tests reset it with one assignment. The file
// layout is save/save_file.h's; it is encoded field by field, never copied raw.
#pragma once

#include <array>
#include <cstdint>

#include "ids/item_kinds.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/player_record.h"

struct Adventure {
  int32_t camera_x = 0, camera_y = 0;  // the camera in sub-cells
  PlayerRecord player;
  std::array<Creature, CREATURE_SLOTS> creature_table;
  Grid terrain_grid{};
  Grid object_grid{};
  // The unidentified names in kind order (the pack's, shuffled per adventure).
  std::array<uint8_t, SUBNAME_TABLE_BYTES> unidentified_names{};
  int32_t floor_lit = 0;           // 1 when the whole floor counts as in sight
  int32_t shop_intro_pending = 1;  // the shop keeper has not introduced himself yet
};
extern Adventure adventure;
