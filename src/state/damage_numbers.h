// The floating damage numbers over the map: forty entries, each rising for six frames.
#pragma once

constexpr int DAMAGE_NUMBERS = 40;
struct DamageNumber {
  int value = 0;
  int screen_x = 0, screen_y = 0;
  int width = 0;
  int age = 999;  // free at 6 or more
};

// A number for `amount` over cell (x, y) seen from the camera, `lift` pixels up; a free entry or,
// when all are in use, a random one.
void add_damage_number(int amount, int x, int y, int camera_x, int camera_y, int lift);
void clear_damage_numbers();
