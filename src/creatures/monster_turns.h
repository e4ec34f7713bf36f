// The creatures' turn: the move phase (all steps animated together over three frames) and the
// attack phase (strikes one after another), with every kind's rule.
#pragma once

#include <cstdint>

#include "ids/directions.h"
#include "state/creature.h"
#include "state/monster_turn.h"

int toward(int from_x, int from_y, int to_x, int to_y);
int opposite(int d);

void begin_monster_turn();
bool move_monsters(int sub_step);
bool monster_only_substep();
int attack_phase_step();
int choose_step_direction(int x, int y, int slot, int preferred);
void step_creature(int slot, int d);
void update_creature_status(int slot);
void tick_creature_statuses();

// The pieces the move phase, the kind rules (monster_rules.cpp), the attack phase and the
// partner (partner.cpp) share.
// Squared distance from a creature's cell to the cat's cell.
int squared_distance_to_cat(const Creature& c);
bool stands_in_corridor(const Creature& c);
// Next to the cat: diagonally too, except from a corridor cell.
bool cat_within_reach(const Creature& c);

// The decision and the step of a creature acting by its kind, for one sub-step of the move phase.
void run_kind_rule(int slot, int sub_step);
// A confused or blind creature's turn, for one sub-step of the move phase.
void random_walk(int slot, int sub_step);
// The sprite after one sub-step of a step: the facing column and the kind's walking row.
void animate_walk(int slot, int sub_step, bool random_walk);

// The partner that follows the cat in the second and third dungeons.
void partner_rule(int slot, int sub_step);
