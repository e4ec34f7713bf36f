// The pieces of the creatures' turn that the move phase, the kind rules, the attack phase and
// the partner share.
#pragma once

#include "state/creature.h"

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
