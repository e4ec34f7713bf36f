// A hand-made floor for the creatures' turns: rock everywhere, rooms and corridors carved by the
// test, the cat and the creatures placed by hand.
#pragma once

#include <gtest/gtest.h>

#include "base/random.h"
#include "creatures/monster_turns.h"
#include "fresh_records.h"
#include "play/play_task.h"
#include "play_turn_printers.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/messages.h"
#include "state/monster_turn.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace monsters {

class MonsterFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::reset_records();  // rock everywhere, no creatures
    player.hp = player.max_hp = 1000;
    player.level = 1;
    player.strength = 5;
    player.floor = 1;
    player.frame_width = player.frame_height = 48;
    begin_monster_turn();
    for (auto& d : monster_turn.creature_dir) d = DIR_NONE;
    play_turn.play_state = PLAY_MONSTER_MOVE;
    room(10, 10, 30, 30);
    seed_random(1);
  }

  static void carve(int x0, int y0, int x1, int y1, int region) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) terrain_grid[cell_index(x, y)] = static_cast<uint16_t>(region);
  }
  static void room(int x0, int y0, int x1, int y1, int region = 2) { carve(x0, y0, x1, y1, region); }
  static void rock(int x, int y) { carve(x, y, x, y, REGION_ROCK); }
  static void corridor(int x0, int y0, int x1, int y1) { carve(x0, y0, x1, y1, REGION_CORRIDOR); }

  static void place_cat(int x, int y) {
    if (in_map(player.x, player.y) && occupant_of(terrain_grid[cell_index(player.x, player.y)]) == 1)
      clear_occupant(player.x, player.y);
    player.x = x;
    player.y = y;
    set_occupant(x, y, OCCUPANT_PLAYER);
  }

  // A creature of the given kind id, awake, on (x, y).
  static Creature& place(int slot, int kind, int x, int y) {
    Creature& c = creature_table[slot];
    c = kind_template(kind);
    c.hp = c.max_hp;
    c.x = x;
    c.y = y;
    set_creature_mark(slot, slot + OCCUPANT_FIRST_CREATURE);
    return c;
  }

  static int occupant(int x, int y) { return occupant_of(terrain_grid[cell_index(x, y)]); }

  // One move phase of three sub-steps; returns what the last sub-step reported.
  static bool move_phase() {
    bool strike = false;
    for (int s = 0; s < 3; ++s) strike = move_monsters(s);
    return strike;
  }
  // A whole creature turn without the attack phase.
  static bool turn() {
    begin_monster_turn();
    return move_phase();
  }
  // Runs the attack phase to its end; returns the frames it took.
  static int attack_phase() {
    play_turn.step_frame = 0;
    int frames = 0;
    while (attack_phase_step() != 0 && frames < 1000) ++frames;
    return frames;
  }
};

}  // namespace monsters
