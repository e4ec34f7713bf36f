/*
 * Runs the creatures' move phase and keeps their statuses. A turn opens with begin_monster_turn,
 * then move_monsters runs for sub-steps 0, 1 and 2; in each it sends a living creature to its kind
 * rule, the random walk or a bare status tick, according to its status. The rules leave their
 * decision in monster_turn.creature_action, from which move_monsters learns whether a strike is
 * waiting. The geometry helpers at the top give direction and reach.
 */
#include "creatures/monster_turns.h"

#include "creatures/blows.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/monster_turn.h"
#include "state/play_turn.h"
#include "state/player_record.h"


// Just the signs of the two differences count, not the distance. Directions run clockwise from 1
// (smaller y) to 8, and 0 means the same cell. From (5,5) to (9,2): sx = 2, sy = 0, index 2,
// direction 2, a diagonal.
int toward(int from_x, int from_y, int to_x, int to_y) {
  static constexpr int TOWARD[9] = {8, 1, 2, 7, 0, 3, 6, 5, 4};
  int sx = to_x < from_x ? 0 : to_x == from_x ? 1 : 2;
  int sy = to_y < from_y ? 0 : to_y == from_y ? 1 : 2;
  return TOWARD[sx + 3 * sy];
}

// Half a turn on the ring 1 ... 8: 1 gives 5, and 8 gives 11 % 8 + 1 = 4. Anything off the ring, 0
// included, gives 0.
int opposite(int d) { return d < 1 || d > 8 ? 0 : (d + 3) % 8 + 1; }

int squared_distance_to_cat(const Creature& c) {
  int dx = player.x - c.x, dy = player.y - c.y;
  return dx * dx + dy * dy;
}

bool stands_in_corridor(const Creature& c) { return region_at(c.x, c.y) == REGION_CORRIDOR; }

// Squared distance 1 is a straight neighbour, 2 a diagonal one, and 4 is already two cells off.
bool cat_within_reach(const Creature& c) {
  int d2 = squared_distance_to_cat(c);
  return (d2 < 4 && !stands_in_corridor(c)) || d2 < 2;
}

// Without this, creatures marked done in the last turn would be skipped. slow_parity is left
// alone, since it has to alternate from turn to turn.
void begin_monster_turn() {
  for (int slot = 0; slot < CREATURE_SLOTS; ++slot) {
    monster_turn.creature_done[slot] = 0;
    monster_turn.creature_action[slot] = ACT_NONE;
  }
  monster_turn.attack_cursor = 0;
}

namespace {

// Poison drains one hit point per move phase; a creature it fells gives the cat its experience
// and the partner nothing.
void drain_poison(int slot) {
  Creature& c = creature_table[slot];
  if (c.poisoned != 1 || c.hp <= 0) return;
  c.hp -= 1;
  if (c.hp > 0) return;
  c.hp = 0;
  c.poisoned = 0;
  add_page_format(sj("%sはたおれた"), translate(c.name));
  check_door_fallen(slot + OCCUPANT_FIRST_CREATURE);
  player.experience += c.experience;
  add_page_format(sjn("%sのけいけんちをてにいれた", c.experience), format_count(c.experience).c_str());
  check_cat_level();
}

}  // namespace

bool move_monsters(int s) {
  // Flipped once per turn, at the first sub-step, so all three sub-steps agree on whether slowed
  // creatures rest.
  if (s == 0) monster_turn.slow_parity ^= 1;
  bool strike_pending = false;
  for (int slot = CREATURE_SLOTS - 1; slot >= 0; --slot) {
    Creature& c = creature_table[slot];
    if (s == 0) drain_poison(slot);
    // A fallen creature keeps its cell until the last sub-step; x = -1 then marks the slot as
    // empty.
    if (s == 2 && c.x != -1 && c.hp <= 0) {
      set_creature_mark(slot, OCCUPANT_NONE);
      c.x = -1;
    }
    if (c.hp <= 0 || c.x == -1 || monster_turn.creature_done[slot] == 1) continue;
    switch (c.status) {
      case STATUS_NORMAL:
        run_kind_rule(slot, s);
        break;
      case STATUS_CONFUSED:
      case STATUS_BLIND:
        random_walk(slot, s);
        update_creature_status(slot);
        break;
      case STATUS_SLOWED:
        // A resting turn does not use up the status counter.
        if (monster_turn.slow_parity == 1) {
          monster_turn.creature_action[slot] = ACT_NONE;
        } else {
          run_kind_rule(slot, s);
          update_creature_status(slot);
        }
        break;
      default:
        update_creature_status(slot);
        break;
    }
    if (monster_turn.creature_action[slot] == ACT_STRIKE) strike_pending = true;
    if (s == 2 && monster_turn.creature_action[slot] == ACT_STEP)
      monster_turn.creature_done[slot] = 1;
  }
  if (s == 2 && message_pager.pages_used > 0) message_pager.pages_pending = 1;
  return strike_pending;
}

bool monster_only_substep() {
  move_monsters(play_turn.step_frame);
  play_turn.step_frame = (play_turn.step_frame + 1) % 3;
  return play_turn.step_frame != 0;
}

// If the counter runs out in the middle of a step it is held at 0, and later calls try again until
// both offsets are 0.
void update_creature_status(int slot) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  Creature& c = creature_table[slot];
  switch (c.status) {
    case STATUS_ASLEEP:
    case STATUS_CONFUSED:
    case STATUS_BLIND:
    case STATUS_SLOWED:
      c.status_counter -= 1;
      if (c.status_counter <= 0) {
        c.status_counter = 0;
        // A status never ends halfway through a step; it ends once the step is complete.
        if (c.step_offset_x == 0 && c.step_offset_y == 0) c.status = STATUS_NORMAL;
      }
      break;
    case STATUS_WAIT_NEAR:
      if (squared_distance_to_cat(c) < 4) {
        c.status = STATUS_NORMAL;
        c.status_counter = 0;
      }
      break;
    case STATUS_WAIT_ROOM:
      if (occupant_region(slot + OCCUPANT_FIRST_CREATURE) == occupant_region(OCCUPANT_PLAYER))
        c.status = STATUS_NORMAL;
      break;
    default:
      break;
  }
}

void tick_creature_statuses() {
  for (int slot = 0; slot < CREATURE_SLOTS; ++slot) update_creature_status(slot);
}
