// The game's state as one JSON object, for tests and bug reports: the player record, the
// creature table, both grids, the camera and the play and scene state that exists.
#pragma once

#include <string>

#include "devtools/json_writer.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/player_record.h"

// The whole state after the current frame.
std::string dump_state_json();

// Pieces shared with the floor catalog. Texts are written as UTF-8.
void write_creature_json(JsonWriter& w, const Creature& c);
void write_creatures_json(JsonWriter& w);
void write_item_json(JsonWriter& w, const ItemInstance& item);
void write_player_json(JsonWriter& w, const PlayerRecord& p);
void write_grid_json(JsonWriter& w, const Grid& grid);

// The play task and the scenes add their own members here (each writes key/value pairs into the
// open top-level object); they are called in the order they were added.
using DumpSection = void (*)(JsonWriter& w);
void add_dump_section(DumpSection section);
// Adds the play state's members to the state dump (--dump).
void add_play_state_dump();
