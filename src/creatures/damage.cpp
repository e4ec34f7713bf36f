/*
 * Takes hit points straight from creatures, one slot or a whole area at a time. The area call runs
 * each hit through the single one, which adds the floating number, wakes the target and, on death,
 * pays the cat, checks her level and then tests whether this fall wins the adventure.
 */
#include <cstdlib>

#include "base/random.h"
#include "creatures/blows.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/messages.h"
#include "state/player_record.h"

int damage_creature(int slot, int amount, int camera_x, int camera_y) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return 0;
  Creature& c = creature_table[slot];
  add_damage_number(amount, c.x, c.y, camera_x, camera_y, c.frame_height);
  wake_by_blow(c.status, c.status_counter);
  // A creature that has already fallen leaves here, so its experience is not paid a second time.
  if (c.hp < 1) return c.hp;
  c.hp -= amount;
  if (c.hp > 0) return c.hp;
  c.hp = 0;
  add_page_format(sj("%sはたおれた"), translate(c.name));
  // Only the cat learns from these deaths; the partner gains nothing.
  player.experience += c.experience;
  add_page_format(sjn("%sのけいけんちをてにいれた", c.experience), format_count(c.experience).c_str());
  check_cat_level();
  check_door_fallen(slot + 2);
  return 0;
}

void damage_area(int x, int y, int base, int camera_x, int camera_y) {
  const int region = region_at(x, y);
  for (int slot = 0; slot < CREATURE_SLOTS; ++slot) {
    const Creature& c = creature_table[slot];
    if (c.x == -1) continue;
    const bool hit = region == REGION_CORRIDOR
                         ? std::abs(c.x - x) <= 1 && std::abs(c.y - y) <= 1
                         : region_at(c.x, c.y) == region;
    // With base 10 the draw adds 0 ... 10 to 11, giving 11 ... 21. The base must not be -1, which
    // would divide by zero.
    if (hit) damage_creature(slot, next_random() % (base + 1) + base + 1, camera_x, camera_y);
  }
}

void check_door_fallen(int occupant) {
  const int slot = occupant - 2;
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  if (creature_table[slot].kind != MONSTER_DOOR) return;
  win_adventure(sj("とーてむやまをせいあつする"));
}
