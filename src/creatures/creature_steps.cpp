#include "creatures/monster_turns.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/monster_turn.h"

namespace {

bool valid_direction(int d) { return d >= 1 && d <= 8; }

// A diagonal step may not cut a corner: both cells it passes between must be free as well.
bool can_step(int x, int y, int d) {
  int dx = DIR_DX[d], dy = DIR_DY[d];
  if (!is_free_walkable(x + dx, y + dy)) return false;
  if (dx != 0 && dy != 0)
    return is_free_walkable(x, y + dy) && is_free_walkable(x + dx, y);
  return true;
}

// The four-frame walkers keep their animation step in 0 ... 3; a record read from a file may
// hold anything there, so the row tables are indexed by its low two bits.
int frame_index(int anim_frame) { return anim_frame & 3; }

}  // namespace

int choose_step_direction(int x, int y, int slot, int c) {
  if (!valid_direction(c)) {
    if (slot >= 0 && slot < CREATURE_SLOTS) monster_turn.creature_action[slot] = ACT_NONE;
    return DIR_NONE;
  }
  // Each turn to the right before the same turn to the left; the way back last.
  static constexpr int TURNS[8] = {0, 1, -1, 2, -2, 3, -3, 4};
  int d = c;
  for (int turn : TURNS) {
    d = (c - 1 + turn + 8) % 8 + 1;
    if (can_step(x, y, d)) return d;
  }
  if (slot >= 0 && slot < CREATURE_SLOTS) monster_turn.creature_action[slot] = ACT_NONE;
  return d;
}

void step_creature(int slot, int d) {
  if (slot < 0 || slot >= CREATURE_SLOTS || !valid_direction(d)) return;
  Creature& c = creature_table[slot];
  int dx = DIR_DX[d], dy = DIR_DY[d];
  int first_axis_offset = dx != 0 ? c.step_offset_x : c.step_offset_y;
  if (first_axis_offset == 0) {
    // The creature stands in the new cell from the first frame on; only its picture lags.
    set_creature_mark(slot, OCCUPANT_NONE);
    c.x += dx;
    c.y += dy;
    set_creature_mark(slot, slot + OCCUPANT_FIRST_CREATURE);
    c.step_offset_x = -32 * dx;
    c.step_offset_y = -24 * dy;
  } else {
    c.step_offset_x += 16 * dx;
    c.step_offset_y += 12 * dy;
  }
}

void animate_walk(int slot, int s, bool random_walk) {
  Creature& c = creature_table[slot];
  int d = monster_turn.creature_dir[slot];
  c.sprite_x = DIR_COLUMN[valid_direction(d) ? d : 0];
  static constexpr int FOUR_FRAME_ROWS[4] = {192, 256, 192, 320};
  static constexpr int BOB_ROWS[4] = {0, 48, 0, 96};
  switch (c.kind) {
    case MONSTER_SLIME:
    case MONSTER_JELLYFISH:
    case MONSTER_BATTLE_CAN:
    case MONSTER_PARTNER:
      c.sprite_y = 48 - c.sprite_y;
      break;
    case MONSTER_SPLITTER:  // one picture per step, but it staggers when confused
      if (s == 0 || random_walk) c.sprite_y = 48 - c.sprite_y;
      break;
    case MONSTER_KINOKON:
    case MONSTER_HARAHERIN:
    case MONSTER_MIIRA:
    case MONSTER_ANSASHI:
    case MONSTER_HYPER_KNIGHT:
    case MONSTER_BREAKER:
    case MONSTER_DOOR: {
      int f = frame_index(c.anim_frame);
      c.sprite_y = FOUR_FRAME_ROWS[f];
      if (c.kind == MONSTER_HYPER_KNIGHT) c.shift_y = 2 * (f % 2);
      c.anim_frame = (f + 1) % 4;
      break;
    }
    case MONSTER_VEGETAN:
    case MONSTER_ARCHER: {
      int f = frame_index(c.anim_frame);
      c.sprite_y = BOB_ROWS[f];
      if (!random_walk) c.shift_y = -2 * f;
      c.anim_frame = (f + 1) % 4;
      break;
    }
    case MONSTER_HEALING_PLANT:
      c.sprite_y = 448 - c.sprite_y;
      break;
    default:
      break;
  }
}
