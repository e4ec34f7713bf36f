/*
 * Turns creature records into their save form and back, and manages the slots of the shared
 * creature table. Both directions use one field walk, so their offsets cannot drift apart. Slots
 * are tied to the map through the occupant byte of the terrain grid.
 */
#include "state/creature.h"

#include "state/floor_map.h"
#include "state/le_bytes.h"
#include "state/player_record.h"


namespace {

// The 23 number fields after the two text fields, in layout order.
template <typename C, typename Fn>
void for_each_number(C& c, Fn&& fn) {
  // The two text fields take bytes 0 to 7 and stay zero; 8 + 23 * 4 = 100 fills the record.
  // Reordering the list changes the save format.
  int at = 8;
  for (auto* f : {&c.hp, &c.max_hp, &c.x, &c.y, &c.sprite_x, &c.sprite_y, &c.frame_width,
                  &c.frame_height, &c.step_offset_x, &c.step_offset_y, &c.shift_x, &c.shift_y,
                  &c.surface, &c.strength, &c.defense, &c.spare, &c.experience, &c.level,
                  &c.status, &c.status_counter, &c.kind, &c.poisoned, &c.anim_frame}) {
    fn(*f, at);
    at += 4;
  }
}

}  // namespace

CreatureBytes encode_creature(const Creature& c) {
  CreatureBytes out{};
  for_each_number(c, [&](const int32_t& v, int at) { put_i32(out.data() + at, v); });
  return out;
}

Creature decode_creature(const uint8_t* bytes) {
  Creature c;
  for_each_number(c, [&](int32_t& v, int at) { v = get_i32(bytes + at); });
  // Needs c.kind, so it follows the number fields.
  const MonsterKind& t = kind_template(c.kind);
  c.name = t.name;
  c.sheet_file = t.sheet_file;
  return c;
}

int find_free_slot() {
  int found = -1;
  for (int s = 0; s < CREATURE_SLOTS; ++s)
    if (creature_table[s].x == -1) found = s;
  return found;
}

void clear_creatures(bool keep_partner) {
  for (Creature& c : creature_table) {
    if (keep_partner && c.kind == MONSTER_PARTNER && c.hp > 0) continue;
    c.x = -1;
    c.hp = 0;
    c.poisoned = 0;
  }
}

void set_creature_mark(int slot, int occupant) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  const Creature& c = creature_table[slot];
  // A free slot has x = -1, which set_occupant() ignores as outside the grid.
  set_occupant(c.x, c.y, occupant);
}

int occupant_region(int occupant) {
  if (occupant == OCCUPANT_PLAYER) return region_at(player.x, player.y);
  int slot = occupant - OCCUPANT_FIRST_CREATURE;
  if (slot < 0 || slot >= CREATURE_SLOTS) return 0;
  return region_at(creature_table[slot].x, creature_table[slot].y);
}
