// Stand-ins until the creatures' turns are built: no creature acts. Delete this file when
// monster_turns.cpp defines these.
#include "creatures/monster_turns.h"

// Supplies the direction tables, the per-slot turn state and working direction helpers, while the
// calls that would make a creature act return at once with a neutral result.
const int DIR_DX[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
const int DIR_DY[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
// Grows by 48 clockwise from direction 5 (down) at 0 to direction 4 at 336; direction 0 shares the
// value of 5.
const int DIR_COLUMN[9] = {0, 192, 240, 288, 336, 0, 48, 96, 144};
int16_t creature_action[40];
int16_t creature_dir[40];
int32_t creature_done[40];
int attack_cursor = 0;
int slow_parity = 0;

int toward(int from_x, int from_y, int to_x, int to_y) {
  static constexpr int TOWARD[9] = {8, 1, 2, 7, 0, 3, 6, 5, 4};
  int sx = to_x < from_x ? 0 : to_x == from_x ? 1 : 2;
  int sy = to_y < from_y ? 0 : to_y == from_y ? 1 : 2;
  return TOWARD[sx + 3 * sy];
}
int opposite(int d) { return d == 0 ? 0 : (d + 3) % 8 + 1; }
void begin_monster_turn() {
  for (int i = 0; i < 40; ++i) {
    creature_done[i] = 0;
    creature_action[i] = ACT_NONE;
  }
  attack_cursor = 0;
}
bool move_monsters(int) { return false; }
extern int step_frame;
bool monster_only_substep() {
  move_monsters(step_frame);
  // The frame still cycles, so a caller looping from 0 gets true, true, then false and stops.
  step_frame = (step_frame + 1) % 3;
  return step_frame != 0;
}
int attack_phase_step() { return 0; }
int choose_step_direction(int, int, int, int) { return DIR_NONE; }
void step_creature(int, int) {}
void update_creature_status(int) {}
void tick_creature_statuses() {}
