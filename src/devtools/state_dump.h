// The game's state as one JSON object, for tests and bug reports: one block of members for each
// record that has one, in the order of the list of records (devtools/records.h).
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
// The records' blocks, each as members of the open top-level object.
// The adventure: the player record, the creature table, both grids, the camera, the lit floor.
void write_adventure_fields(JsonWriter& w);
// The play task's records (play_state_dump.cpp): the turn, the pager, the banner, the end cause,
// the floor change.
void write_play_turn_fields(JsonWriter& w);
void write_message_pager_fields(JsonWriter& w);
void write_dungeon_view_fields(JsonWriter& w);
void write_adventure_outcome_fields(JsonWriter& w);
void write_floor_change_fields(JsonWriter& w);
// Which screen runs: the dungeon's rules (occupant marks and the like) hold only while it does.
void write_task_fields(JsonWriter& w);
