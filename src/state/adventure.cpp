#include "state/adventure.h"

#include "state/item_data.h"

Adventure adventure;

// The short names the rules use for the adventure's big members (declared with their types).
PlayerRecord& player = adventure.player;
std::array<Creature, CREATURE_SLOTS>& creature_table = adventure.creature_table;
Grid& terrain_grid = adventure.terrain_grid;
Grid& object_grid = adventure.object_grid;
std::array<uint8_t, SUBNAME_TABLE_BYTES>& unidentified_names = adventure.unidentified_names;
