#include "creatures/monster_turns.h"

#include "state/creature.h"
#include "state/floor_map.h"
#include "state/monster_turn.h"
#include "state/player_record.h"

namespace {

int squared_distance(const Creature& a, int x, int y) {
  int dx = x - a.x, dy = y - a.y;
  return dx * dx + dy * dy;
}

// The girl, the last boss and the shop keeper are never fought; the partner walks around them.
bool harmless_special(int kind) {
  return kind == MONSTER_HINA || kind == MONSTER_LAST_BOSS || kind == MONSTER_SHOPKEEPER;
}

// The living creature nearest to the partner anywhere on the floor; the lowest slot on a tie.
int nearest_target(int slot) {
  const Creature& p = creature_table[slot];
  int best = -1, best_d2 = 0;
  for (int other = 0; other < CREATURE_SLOTS; ++other) {
    const Creature& c = creature_table[other];
    if (other == slot || c.x == -1 || c.hp <= 0 || harmless_special(c.kind)) continue;
    int d2 = squared_distance(p, c.x, c.y);
    if (best == -1 || d2 < best_d2) best = other, best_d2 = d2;
  }
  return best;
}

void decide(int slot) {
  const Creature& p = creature_table[slot];
  bool in_corridor = stands_in_corridor(p);
  int target = nearest_target(slot);
  if (squared_distance(p, player.x, player.y) <= 25 && target != -1) {
    const Creature& t = creature_table[target];
    int e = squared_distance(p, t.x, t.y);
    int d = toward(p.x, p.y, t.x, t.y);
    if ((e < 4 && !in_corridor) || e < 2) {
      monster_turn.creature_action[slot] = ACT_STRIKE;
      monster_turn.creature_dir[slot] = static_cast<int16_t>(d);
    } else {
      monster_turn.creature_action[slot] = ACT_STEP;
      monster_turn.creature_dir[slot] =
          static_cast<int16_t>(choose_step_direction(p.x, p.y, slot, d));
    }
    return;
  }
  // Follow the cat; whatever stands in the way is struck, unless it is one of the specials.
  int t = toward(p.x, p.y, player.x, player.y);
  int nx = p.x + DIR_DX[t], ny = p.y + DIR_DY[t];
  int occ = in_map(nx, ny) ? occupant_of(terrain_grid[cell_index(nx, ny)]) : OCCUPANT_NONE;
  int blocker = occ - OCCUPANT_FIRST_CREATURE;
  bool diagonal = t % 2 == 0 && t != DIR_NONE;
  bool step = occ == OCCUPANT_NONE || occ == OCCUPANT_PLAYER || (in_corridor && diagonal) ||
              blocker >= CREATURE_SLOTS || harmless_special(creature_table[blocker].kind);
  if (step) {
    monster_turn.creature_action[slot] = ACT_STEP;
    monster_turn.creature_dir[slot] =
        static_cast<int16_t>(choose_step_direction(p.x, p.y, slot, t));
  } else {
    monster_turn.creature_action[slot] = ACT_STRIKE;
    monster_turn.creature_dir[slot] = static_cast<int16_t>(t);
  }
}

}  // namespace

void partner_rule(int slot, int s) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  Creature& p = creature_table[slot];
  if (s == 0) decide(slot);
  if (monster_turn.creature_action[slot] == ACT_STEP) {
    step_creature(slot, monster_turn.creature_dir[slot]);
    animate_walk(slot, s, false);
  }
  // It uncovers the floor as it goes; its cell is already the one it is stepping into.
  if (s == 2) reveal_at(p.x, p.y);
}
