// The creatures' turn in progress: what each slot does this turn and how far the attack phase has
// gone. Lives for one turn of the monsters (and the parity across turns); not saved.
#pragma once

#include <cstdint>

#include "state/creature.h"

enum CreatureAction : int16_t { ACT_STRIKE = 0, ACT_STEP = 1, ACT_NONE = 2 };

struct MonsterTurn {
  int16_t creature_action[CREATURE_SLOTS] = {};
  int16_t creature_dir[CREATURE_SLOTS] = {};
  int32_t creature_done[CREATURE_SLOTS] = {};
  int attack_cursor = 0;
  int slow_parity = 0;  // flips every turn; slowed creatures sit out the turns where it is 1
};
extern MonsterTurn monster_turn;
