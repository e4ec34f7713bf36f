/*
 * Resolves one blow between any two occupants, cat or creature. strike checks the cells, wakes the
 * target, rolls to hit, takes off hit points, applies the attacker's special harm and then deals
 * with a fall. Fighter gives both sides the same shape, so the rolls need no separate paths. The
 * random draws happen in a fixed order, and moving or adding one changes every later result from
 * the same seed.
 */
#include "creatures/blows.h"

#include <algorithm>

#include "audio/sound.h"
#include "base/random.h"
#include "creatures/blow_text.h"
#include "creatures/hunger.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "ids/item_kinds.h"
#include "ids/sounds.h"
#include "items/drops.h"
#include "items/wear.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/text_format.h"

namespace {

// The fields a blow reads and changes, for the cat and for a creature alike.
struct Fighter {
  // Pointers into the player or the creature table, so a change made through them is lasting; the
  // level and position below are copies.
  int* hp;
  int* status;
  int* status_counter;
  int* poisoned;
  int level;
  int x, y;
  int frame_height;
};

// Anything but the cat is used as a table index unchecked, so callers must validate the occupant
// first, as strike does.
Fighter fighter(int occupant) {
  if (occupant == OCCUPANT_PLAYER)
    return {&player.hp,    &player.status, &player.status_counter, &player.poisoned,
            player.level,  player.x,       player.y,               player.frame_height};
  Creature& c = creature_table[occupant - 2];
  return {&c.hp, &c.status, &c.status_counter, &c.poisoned, c.level, c.x, c.y, c.frame_height};
}


void stomach_blow() {
  // hunger_message gets the fullness from before the loss, which can no longer be read from the
  // player afterwards.
  const int old = player.fullness;
  player.fullness = std::max(0, player.fullness - 1000);
  if (const char* warning = hunger_message(old)) add_page_text(warning);
}

void wearing_blow() {
  int no_gas_line = 0;
  // Weapon and shield each get their own one in three chance, and an empty hand uses no draw.
  const int weapon = equipped_slot(CATEGORY_WEAPON);
  if (weapon >= 0 && next_random() % 3 == 0) wear_equipment(weapon, no_gas_line);
  const int shield = equipped_slot(CATEGORY_SHIELD);
  if (shield >= 0 && next_random() % 3 == 0) wear_equipment(shield, no_gas_line);
}

void harm_by_kind(int attacker_kind, int target, Fighter& t) {
  const bool cat = target == OCCUPANT_PLAYER;
  switch (attacker_kind) {
    case MONSTER_KINOKON:
      // The draw comes first, so it is used up even on a target already poisoned. The breaker's
      // case below tests for the cat first and draws only then.
      if (next_random() % 5 == 0 && *t.poisoned == 0) {
        *t.poisoned = 1;
        add_page_format(sj("%sはどくにおかされた"), occupant_name(target));
      }
      break;
    case MONSTER_HARAHERIN:
      if (next_random() % 2 == 0 && cat) stomach_blow();
      break;
    case MONSTER_MIIRA:
      if (cat) wearing_blow();
      break;
    case MONSTER_BREAKER:
      if (cat && next_random() % 3 == 0) lose_random_item();
      break;
    default:
      break;
  }
}

void give_experience(int amount) {
  // The amount is not shared out: for 30 points the cat gets 30 and a living partner gets 30 as
  // well.
  player.experience += amount;
  add_page_format(sjn("%sのけいけんちをてにいれた", amount), format_count(amount).c_str());
  check_cat_level();
  const int partner = living_partner_slot();
  if (partner < 0) return;
  creature_table[partner].experience += amount;
  add_page_format(sjn("とろろは%sのけいけんちをてにいれた", amount), format_count(amount).c_str());
  check_partner_level(partner);
}

void confuse_attacker(int attacker) {
  Creature& a = creature_table[attacker - 2];
  add_page_format(sj("%sはこんらんした！"), occupant_name(attacker));
  sparkle_start(cell_screen_x(a.x, adventure.camera_x) + 8,
                cell_screen_y(a.y, adventure.camera_y) - 6, 256);
  a.status = STATUS_CONFUSED;
  // Adds to whatever count is still running instead of replacing it.
  a.status_counter += 50;
  play_turn.play_state = PLAY_FX_RING;
}

}  // namespace

void wake_by_blow(int& status, int& status_counter) {
  switch (status) {
    case STATUS_ASLEEP:
    case STATUS_CONFUSED:
      // Sleep and confusion wear off by halves: a count of 5 goes to 2, 1 and then 0, where the
      // status ends. The waiting statuses below end at the first blow.
      status_counter /= 2;
      if (status_counter <= 0) status = STATUS_NORMAL;
      break;
    case STATUS_WAIT_NEAR:
    case STATUS_WAIT_HIT:
    case STATUS_WAIT_ROOM:
      status = STATUS_NORMAL;
      status_counter = 0;
      break;
    default:
      break;
  }
}

int living_partner_slot() {
  // Searches from the last slot down, so the highest slot wins if several partners live.
  for (int s = CREATURE_SLOTS - 1; s >= 0; --s) {
    const Creature& c = creature_table[s];
    if (c.kind == MONSTER_PARTNER && c.hp > 0 && c.x != -1) return s;
  }
  return -1;
}


// Returns 1 for a blow that landed, even for no damage, and 0 for one that missed or could not be
// struck.
int strike(int attacker, int x, int y, int power) {
  if (!in_map(x, y)) return 0;
  if (attacker != OCCUPANT_PLAYER && !is_creature(attacker)) return 0;
  const int target = occupant_of(terrain_grid[cell_index(x, y)]);
  // An occupant byte beyond the table (a damaged grid) names nobody.
  if (target != OCCUPANT_PLAYER && !is_creature(target)) return 0;

  // Played before the corridor test and the hit roll, so blocked and missed swings are heard too.
  play_sound(SOUND_SWING, SOUND_ASYNC);

  Fighter a = fighter(attacker);
  Fighter t = fighter(target);
  // No blow passes diagonally between two corridor cells.
  if (region_at(a.x, a.y) == REGION_CORRIDOR && region_at(x, y) == REGION_CORRIDOR && a.x != x &&
      a.y != y)
    return 0;
  if (*t.hp <= 0) return 0;

  const int attacker_kind = is_creature(attacker) ? creature_table[attacker - 2].kind : -1;
  int p = power;
  if (p == -1)
    p = attacker == OCCUPANT_PLAYER ? equipment_value(CATEGORY_WEAPON) + player.strength
                                    : creature_table[attacker - 2].strength;
  const int defence = target == OCCUPANT_PLAYER ? equipment_value(CATEGORY_SHIELD)
                                                : creature_table[target - 2].defense;

  // Comes before the hit roll, so even a miss disturbs a sleeper.
  wake_by_blow(*t.status, *t.status_counter);

  // Levels come from the save file; one too low to roll with rolls as the lowest that can.
  const int attack_roll = std::max(1, a.level + 4), defence_roll = std::max(1, t.level + 2);
  // Separate statements fix the order of the draws, which a single expression would leave to the
  // compiler. At level 1 on both sides, the attacker's two draws are 0 to 4 and the defender's 0
  // to 2.
  const int ra = next_random() % attack_roll;
  const int rb = next_random() % attack_roll;
  const int rc = next_random() % defence_roll;
  const int rd = next_random() % defence_roll;
  // Ties hit, and a lower attack total still lands one time in three. That extra draw is made only
  // when the total is lower.
  if (ra + rb < rc + rd && next_random() % 3 != 0) return 0;

  // These two kinds take no hit points; their blow works only through harm_by_kind.
  if (attacker_kind != MONSTER_MIIRA && attacker_kind != MONSTER_BREAKER) {
    // A power below 1 (a cat weakened below zero) strikes with power 1: four draws of 0.
    const int bound = std::max(1, p);
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += next_random() % bound;
    // With power 10 the four draws might sum to 20: against defence 4 that is (10 - 4) / 2 = 3
    // damage. Defence 12 gives -1, which is raised to 0.
    const int dmg = std::max(0, (sum / 2 - defence) / 2);
    // Each such blow costs the cat a third of the bonus, rounded down, even at 0 damage: 9, 6, 4,
    // 2, 1, 0. This blow's defence was read earlier.
    if (target == OCCUPANT_PLAYER) player.defense_bonus = 2 * player.defense_bonus / 3;
    add_damage_number(dmg, x, y, adventure.camera_x, adventure.camera_y, t.frame_height);
    *t.hp -= dmg;
  }

  // Runs before the test for a fall, so a deadly blow can still poison or cost an item.
  if (is_creature(attacker)) harm_by_kind(attacker_kind, target, t);

  if (*t.hp <= 0) {
    *t.hp = 0;
    add_page_format(sj("%sはたおれた"), occupant_name(target));
    if (is_creature(target)) {
      const Creature& fallen = creature_table[target - 2];
      check_door_fallen(target);
      // The cat earns this whoever struck the blow, another creature included.
      give_experience(fallen.experience);
      return 1;
    }
    note_end_cause(format_text(adventure_outcome.killer_line, sizeof adventure_outcome.killer_line,
                               sj("Ｃ%sＤにたおされる"), {occupant_name(attacker)}));
  }
  // Only the cat carries a shield, so a blow on a creature is finished here.
  if (is_creature(target)) return 1;

  if (is_creature(attacker) && equipped_kind(CATEGORY_SHIELD) == KIND_CONFUSING_SHIELD &&
      next_random() % 16 == 0)
    confuse_attacker(attacker);
  return 1;
}
