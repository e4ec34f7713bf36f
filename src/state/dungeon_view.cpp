/*
 * Defines the one view record; its damage numbers start out free.
 */
#include "state/dungeon_view.h"

DungeonView dungeon_view;
