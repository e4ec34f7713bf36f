// Stand-ins until blows and damage are built: nothing is struck. Delete this file when
// blows.cpp defines these.
#include "creatures/blows.h"

DamageNumber damage_numbers[DAMAGE_NUMBERS];

int strike(int, int, int, int) { return 0; }
int damage_creature(int, int, int, int) { return 0; }
void damage_area(int, int, int, int, int) {}
void add_damage_number(int, int, int, int, int, int) {}
void clear_damage_numbers() {
  for (auto& d : damage_numbers) d.age = 999;
}
void check_cat_level() {}
void check_partner_level(int) {}
void check_door_fallen(int) {}
