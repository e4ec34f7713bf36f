// Blows, damage, falls, experience and levels, and the floating damage numbers.
#pragma once

#include "state/damage_numbers.h"

// The blow of occupant `attacker` (1 = the cat, k + 2 = creature k) on the cell (x, y) with
// `power` (-1 = the attacker's own). 1 when a blow landed, 0 when nothing was struck, the blow
// missed or was refused.
int strike(int attacker, int x, int y, int power);
// Direct damage that ignores defence and the hit roll; the creature's hit points left.
int damage_creature(int slot, int amount, int camera_x, int camera_y);
// base + 1 ... 2 base + 1 to every creature in the cat's room (x, y), or next to her in a corridor.
void damage_area(int x, int y, int base, int camera_x, int camera_y);
void check_cat_level();
void check_partner_level(int slot);
void check_door_fallen(int occupant);

// How a blow or direct damage wakes its target: sleep and confusion are halved, the waiting
// states end.
void wake_by_blow(int& status, int& status_counter);
// The highest slot holding the living partner on the map, or -1.
int living_partner_slot();
