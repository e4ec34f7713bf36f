// The creature table: forty records, one per slot, for every monster, the partner and the special
// characters of a floor. A creature stands on a terrain cell marked with occupant slot + 2.
// The records are written raw into the save file, so their encoded form is fixed at 100 bytes.
#pragma once

#include <array>
#include <cstdint>

#include "ids/monster_kinds.h"
#include "state/floor_map.h"

// The value of a creature's status (the cat uses 0, 1, 2, 3 and 6 of the same codes).
enum CreatureStatus : int32_t {
  STATUS_NORMAL = 0,
  STATUS_ASLEEP = 1,     // until the counter runs out; a blow halves the counter
  STATUS_CONFUSED = 2,   // random directions until the counter runs out; a blow halves it
  STATUS_BLIND = 3,      // random directions until the counter runs out
  STATUS_WAIT_NEAR = 4,  // until the cat comes within squared distance 3, or a blow
  STATUS_WAIT_HIT = 5,   // until a blow
  STATUS_SLOWED = 6,     // acts every second turn until the counter runs out
  STATUS_WAIT_ROOM = 7,  // until the cat stands in its region, or a blow
};

struct Creature {
  const char* name = "";        // Shift_JIS, from the kind templates; used in every message
  const char* sheet_file = "";  // informational: the floor start loads the sheets
  int32_t hp = 0;               // dead at 0 or less
  int32_t max_hp = 0;
  int32_t x = -1;  // -1 marks a free slot
  int32_t y = -1;
  int32_t sprite_x = 0;  // frame column; for walkers the facing column
  int32_t sprite_y = 0;  // pose or animation row
  int32_t frame_width = 0;
  int32_t frame_height = 0;  // also lifts damage numbers above the creature
  int32_t step_offset_x = 0;
  int32_t step_offset_y = 0;
  int32_t shift_x = 0;  // attack lunge, clone slide
  int32_t shift_y = 0;  // lunge, clone slide, walking bob
  int32_t surface = 0;  // the off-screen surface holding its sheet
  int32_t strength = 0;
  int32_t defense = 0;
  int32_t spare = 0;
  int32_t experience = 0;  // what its defeat gives; for the partner what it has gathered
  int32_t level = 0;
  int32_t status = STATUS_NORMAL;
  int32_t status_counter = 0;
  int32_t kind = 0;
  int32_t poisoned = 0;
  int32_t anim_frame = 0;  // 0 ... 3 of the four-frame kinds
};
// A kind template is a creature record with x = y = -1 and hp = max_hp.
using MonsterKind = Creature;

constexpr int CREATURE_SLOTS = 40;
extern std::array<Creature, CREATURE_SLOTS>& creature_table;  // adventure.creature_table
// Whether an occupant mark of the terrain grid names a slot of the table.
constexpr bool is_creature(int occupant) {
  return occupant >= OCCUPANT_FIRST_CREATURE && occupant < OCCUPANT_FIRST_CREATURE + CREATURE_SLOTS;
}

// The save file layout: twenty-five 32-bit little-endian fields. The two text fields are stored
// as 0 (their in-memory value means nothing in a file); decoding links them again from `kind`.
constexpr int CREATURE_BYTES = 100;
static_assert(CREATURE_BYTES == 25 * 4);
using CreatureBytes = std::array<uint8_t, CREATURE_BYTES>;
CreatureBytes encode_creature(const Creature& c);
Creature decode_creature(const uint8_t* bytes);  // reads exactly CREATURE_BYTES

// The highest-numbered free slot, or -1 when all forty are taken.
int find_free_slot();
// Empties the table for a new floor; with keep_partner a living partner stays. Only x, hp and
// poisoned change; the occupant marks are left (the new floor's grid has none).
void clear_creatures(bool keep_partner);
// Writes the occupant byte (0 or slot + 2) at the creature's cell, keeping the low byte.
void set_creature_mark(int slot, int occupant);
// The region where occupant 1 (the cat) or k + 2 (creature k, dead or alive) stands; 0 otherwise.
int occupant_region(int occupant);

// The built-in creature kinds: thirteen ordinary monsters indexed by kind position (what the
// floor's kind choice yields; the stored `kind` id differs for some rows) and five special
// characters used by name.
constexpr int MONSTER_KIND_COUNT = 13;
extern const std::array<MonsterKind, MONSTER_KIND_COUNT> monster_kinds;

constexpr int SPECIAL_KIND_COUNT = 5;
extern const std::array<MonsterKind, SPECIAL_KIND_COUNT> special_kinds;  // kinds 95 ... 99

// The template of a special kind id (95 ... 99); row 0 of monster_kinds for any other id.
const MonsterKind& special_kind(int kind);
// The template whose texts a stored kind id takes: the special ones, else the last ordinary row
// with that id, else row 0.
const MonsterKind& kind_template(int kind);

// The kind position for a floor: min((floor - 1) / 3, 9) + rand() mod 4. Floors below 1 count
// as floor 1, so a bad floor number never indexes outside the kinds.
int kind_for_floor(int floor);
// Makes slot a fresh monster of kind position `position` on (x, y) and marks the cell: random
// facing, then a random starting status. The caller checks slot and cell.
void spawn_creature(int x, int y, int slot, int position);
// After a load: the texts of every used slot from the template of its kind.
void relink_creature_texts();
