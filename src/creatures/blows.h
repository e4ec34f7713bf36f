// Blows, damage, falls, experience and levels, and the floating damage numbers.
#pragma once

constexpr int DAMAGE_NUMBERS = 40;
struct DamageNumber {
  int value = 0;
  int screen_x = 0, screen_y = 0;
  int width = 0;
  int age = 999;
};
extern DamageNumber damage_numbers[DAMAGE_NUMBERS];

int strike(int attacker, int x, int y, int power);
int damage_creature(int slot, int amount, int camera_x, int camera_y);
void damage_area(int x, int y, int base, int camera_x, int camera_y);
void add_damage_number(int amount, int x, int y, int camera_x, int camera_y, int lift);
void clear_damage_numbers();
void check_cat_level();
void check_partner_level(int slot);
void check_door_fallen(int occupant);
