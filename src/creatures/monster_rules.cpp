#include "creatures/monster_turns.h"

#include "base/random.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/monster_turn.h"
#include "state/player_record.h"

namespace {

int toward_cat(const Creature& c) { return toward(c.x, c.y, player.x, player.y); }

void strike_cat(int slot) {
  monster_turn.creature_action[slot] = ACT_STRIKE;
  monster_turn.creature_dir[slot] = static_cast<int16_t>(toward_cat(creature_table[slot]));
}

// Sets the step first: the search turns it into ACT_NONE when every way is blocked.
void step_toward(int slot, int preferred) {
  const Creature& c = creature_table[slot];
  monster_turn.creature_action[slot] = ACT_STEP;
  monster_turn.creature_dir[slot] =
      static_cast<int16_t>(choose_step_direction(c.x, c.y, slot, preferred));
}

void chase(int slot) { step_toward(slot, toward_cat(creature_table[slot])); }

void strike_or_chase(int slot) {
  if (cat_within_reach(creature_table[slot]))
    strike_cat(slot);
  else
    chase(slot);
}

// One sub-step of the chosen step, with the kind's walking picture.
void continue_step(int slot, int s) {
  if (monster_turn.creature_action[slot] != ACT_STEP) return;
  step_creature(slot, monster_turn.creature_dir[slot]);
  animate_walk(slot, s, false);
}

// The shooters aim along a row, a column or a diagonal of the room they share with the cat.
bool in_line_of_fire(const Creature& c) {
  int dx = player.x - c.x, dy = player.y - c.y;
  bool lined_up = dx == 0 || dy == 0 || dx == dy || dx == -dy;
  int region = region_at(c.x, c.y);
  return lined_up && region == region_at(player.x, player.y) && region != REGION_CORRIDOR;
}

bool any_free_neighbour(const Creature& c) {
  for (int d = 1; d <= 8; ++d)
    if (is_free_walkable(c.x + DIR_DX[d], c.y + DIR_DY[d])) return true;
  return false;
}

void healing_plant_decision(int slot) {
  Creature& c = creature_table[slot];
  if (c.max_hp >= 3 * c.hp && any_free_neighbour(c))
    step_toward(slot, opposite(toward_cat(c)));
  else
    strike_or_chase(slot);
  if (c.hp < c.max_hp) c.hp += 1;
}

// "アンサシ" covers two cells per turn and may strike after its first step.
void ansashi_rule(int slot, int s) {
  Creature& c = creature_table[slot];
  auto strike_from_here = [&] {
    strike_cat(slot);
    c.step_offset_x = 0;
    c.step_offset_y = 0;
  };
  if (s == 0) {
    if (cat_within_reach(c)) {
      strike_from_here();
      return;
    }
    chase(slot);
    continue_step(slot, s);
    continue_step(slot, s);
  } else if (s == 1) {
    if (monster_turn.creature_action[slot] != ACT_STEP) return;
    continue_step(slot, s);
    if (cat_within_reach(c)) {
      strike_from_here();
      return;
    }
    chase(slot);
    continue_step(slot, s);
  } else {
    continue_step(slot, s);
    continue_step(slot, s);
  }
}

// After the door's step begins, a new monster may appear on the cell it has just left.
void door_summon(int slot) {
  if (next_random() % 3 != 0) return;
  int free_slot = find_free_slot();
  if (free_slot == -1) return;
  const Creature& door = creature_table[slot];
  int d = monster_turn.creature_dir[slot];
  int left_x = door.x - DIR_DX[d], left_y = door.y - DIR_DY[d];
  spawn_creature(left_x, left_y, free_slot, kind_for_floor(player.floor));
  Creature& m = creature_table[free_slot];
  m.status = STATUS_NORMAL;
  m.status_counter = 0;
  monster_turn.creature_action[free_slot] = ACT_NONE;
  monster_turn.creature_done[free_slot] = 1;
  m.sprite_x = (next_random() % 8) * m.frame_width;
}

}  // namespace

void run_kind_rule(int slot, int s) {
  Creature& c = creature_table[slot];
  switch (c.kind) {
    case MONSTER_PARTNER:
      partner_rule(slot, s);
      return;
    case MONSTER_SHOPKEEPER:
      c.sprite_x = 384;
      c.sprite_y = 64 - c.sprite_y;
      monster_turn.creature_action[slot] = ACT_NONE;
      return;
    case MONSTER_ANSASHI:
      ansashi_rule(slot, s);
      return;
    case MONSTER_SLIME:
      if (s == 0) {
        if (cat_within_reach(c))
          strike_cat(slot);
        else if (squared_distance_to_cat(c) > 25)
          monster_turn.creature_action[slot] = ACT_NONE;
        else
          chase(slot);
      }
      break;
    case MONSTER_JELLYFISH:
    case MONSTER_KINOKON:
    case MONSTER_HARAHERIN:
    case MONSTER_MIIRA:
    case MONSTER_HYPER_KNIGHT:
    case MONSTER_BREAKER:
      if (s == 0) strike_or_chase(slot);
      break;
    case MONSTER_VEGETAN:
    case MONSTER_ARCHER:
      if (s == 0) {
        if (in_line_of_fire(c) || squared_distance_to_cat(c) < 2)
          strike_cat(slot);
        else
          chase(slot);
      }
      break;
    case MONSTER_HEALING_PLANT:
      if (s == 0) healing_plant_decision(slot);
      break;
    case MONSTER_SPLITTER:  // the draw decides whether its next strike clones it
      if (s == 0) {
        c.anim_frame = next_random() % 4;
        strike_or_chase(slot);
      }
      break;
    case MONSTER_BATTLE_CAN:  // counts its two strikes in anim_frame
      if (s == 0) {
        strike_or_chase(slot);
        if (monster_turn.creature_action[slot] == ACT_STRIKE) c.anim_frame = 0;
      }
      break;
    case MONSTER_DOOR:
      if (s == 0) strike_or_chase(slot);
      continue_step(slot, s);
      if (s == 0 && monster_turn.creature_action[slot] == ACT_STEP) door_summon(slot);
      return;
    default:  // the girl, the last boss and any kind without a rule
      return;
  }
  continue_step(slot, s);
}

void random_walk(int slot, int s) {
  Creature& c = creature_table[slot];
  if (s == 0) {
    if (c.kind == MONSTER_SHOPKEEPER) {
      c.sprite_x = 384;
      monster_turn.creature_action[slot] = ACT_NONE;
      c.sprite_y = 64 - c.sprite_y;
      return;
    }
    // The girl and the last boss are characters of the story, not fighters: confused or blind they
    // stand still like the shop keeper, where a random strike of strength 9999 would fell the cat.
    if (c.kind == MONSTER_HINA || c.kind == MONSTER_LAST_BOSS) {
      monster_turn.creature_action[slot] = ACT_NONE;
      return;
    }
    if (next_random() % 4 == 0) {
      monster_turn.creature_action[slot] = ACT_STRIKE;
      monster_turn.creature_dir[slot] = static_cast<int16_t>(next_random() % 8 + 1);
      if (c.kind == MONSTER_BATTLE_CAN) c.anim_frame = 0;
    } else {
      step_toward(slot, next_random() % 8 + 1);
    }
  }
  if (monster_turn.creature_action[slot] != ACT_STEP) return;
  // The girl, the last boss and the shop keeper have no walking pictures and keep their place.
  if (c.kind == MONSTER_HINA || c.kind == MONSTER_LAST_BOSS || c.kind == MONSTER_SHOPKEEPER) return;
  step_creature(slot, monster_turn.creature_dir[slot]);
  animate_walk(slot, s, true);
}
