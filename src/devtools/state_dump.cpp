/*
 * Turns the live game state into one compact JSON object. dump_state_json opens the object and
 * lets each record's writer add its members; the adventure's writer nests the player, the
 * creatures and both grids through the smaller functions above it. Those smaller functions each
 * write one complete value, so the caller must have written a key or opened an array first. The
 * code reads the state and changes none of it.
 */
#include "devtools/state_dump.h"

#include "app/tasks.h"
#include "devtools/records.h"
#include "gfx/sjis.h"
#include "play/play_task.h"
#include "state/adventure.h"

// Null name and sheet_file pointers are written as empty strings. The name is converted from
// Shift_JIS, because the writer expects UTF-8.
void write_creature_json(JsonWriter& w, const Creature& c) {
  w.begin_object();
  w.field("name", from_sjis(c.name ? c.name : ""));
  w.field("sheet_file", c.sheet_file ? c.sheet_file : "");
  w.field("hp", c.hp).field("max_hp", c.max_hp).field("x", c.x).field("y", c.y);
  w.field("sprite_x", c.sprite_x).field("sprite_y", c.sprite_y);
  w.field("frame_width", c.frame_width).field("frame_height", c.frame_height);
  w.field("step_offset_x", c.step_offset_x).field("step_offset_y", c.step_offset_y);
  w.field("shift_x", c.shift_x).field("shift_y", c.shift_y).field("surface", c.surface);
  w.field("strength", c.strength).field("defense", c.defense).field("spare", c.spare);
  w.field("experience", c.experience).field("level", c.level).field("status", c.status);
  w.field("status_counter", c.status_counter).field("kind", c.kind);
  w.field("poisoned", c.poisoned).field("anim_frame", c.anim_frame);
  w.end_object();
}

// Empty and fallen slots are written too, so the position in the array is the slot number; x = -1
// marks an empty one.
void write_creatures_json(JsonWriter& w) {
  w.begin_array();
  for (const Creature& c : creature_table) write_creature_json(w, c);
  w.end_array();
}

void write_item_json(JsonWriter& w, const ItemInstance& item) {
  w.begin_object();
  w.field("kind", item.kind).field("modifier", item.modifier);
  w.field("identified", item.identified).field("equipped", item.equipped);
  w.end_object();
}

void write_player_json(JsonWriter& w, const PlayerRecord& p) {
  w.begin_object();
  w.field("hp", p.hp).field("max_hp", p.max_hp);
  w.field("fullness", p.fullness).field("max_fullness", p.max_fullness);
  w.field("x", p.x).field("y", p.y).field("facing", p.facing).field("pose", p.pose);
  w.field("frame_width", p.frame_width).field("frame_height", p.frame_height);
  w.field("step_offset_x", p.step_offset_x).field("step_offset_y", p.step_offset_y);
  w.field("draw_shift_x", p.draw_shift_x).field("bob", p.bob);
  w.key("bag").begin_array();
  for (const ItemInstance& i : p.bag) write_item_json(w, i);
  w.end_array();
  w.key("pot_contents").begin_array();
  for (const ItemInstance& i : p.pot_contents) write_item_json(w, i);
  w.end_array();
  // field() takes plain values, so a nested object needs its key first and then exactly one value.
  w.key("floor_item");
  write_item_json(w, p.floor_item);
  w.field("strength", p.strength).field("money", p.money);
  w.field("experience", p.experience).field("level", p.level).field("floor", p.floor);
  w.field("status", p.status).field("status_counter", p.status_counter);
  w.field("poisoned", p.poisoned).field("attack_bonus", p.attack_bonus);
  w.field("defense_bonus", p.defense_bonus).field("book_index", p.book_index);
  w.field("dungeon", p.dungeon);
  w.end_object();
}

// One flat array in storage order, with no break between rows. The cells are written as raw words,
// so a terrain number also carries the occupant that occupant_of reads from it.
void write_grid_json(JsonWriter& w, const Grid& grid) {
  w.begin_array();
  for (uint16_t v : grid) w.value(int{v});
  w.end_array();
}

// Adds members to an object that is already open, and must leave it open for the next record's
// writer.
void write_adventure_fields(JsonWriter& w) {
  w.key("player");
  write_player_json(w, player);
  w.key("creatures");
  write_creatures_json(w);
  w.key("terrain");
  write_grid_json(w, terrain_grid);
  w.key("objects");
  write_grid_json(w, object_grid);
  w.field("camera_x", adventure.camera_x)
      .field("camera_y", adventure.camera_y)
      .field("floor_lit", adventure.floor_lit);
}

void write_task_fields(JsonWriter& w) { w.field("in_play", installed_task(0) == play_task); }

std::string dump_state_json() {
  JsonWriter w;
  w.begin_object();
  for (const RecordEntry& r : records())
    if (r.dump) r.dump(w);
  w.end_object();
  // text() refers to a string inside the local writer, so the result is returned as a copy.
  return w.text();
}
