/*
 * Defines the one shared record of the creatures' turn in progress.
 */
#include "state/monster_turn.h"

MonsterTurn monster_turn;
