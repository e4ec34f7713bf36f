// A hand-made floor for the play task and the cat's step: rock everywhere, one room carved by the
// test, the cat placed by hand, and the play task run frame by frame with a given input mask.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/input_sampling.h"
#include "app/tasks.h"
#include "base/random.h"
#include "creatures/monster_turns.h"
#include "gfx/sjis.h"
#include "fresh_records.h"
#include "gfx/surface.h"
#include "item_tables_fixture.h"
#include "platform/headless_backend.h"
#include "play/play_task.h"
#include "play_turn_printers.h"
#include "scenes/adventure_end.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/monster_turn.h"
#include "state/player_record.h"

namespace play {

class PlayFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installing the play task probes the joystick, which needs a backend.
    if (!platform::has_backend()) platform::set_backend(std::make_unique<platform::HeadlessBackend>());
    // Every record starts fresh; the item tables (with the unidentified names) after it.
    fixture::reset_records();
    ASSERT_EQ(fixture::install(), "");
    reset_surfaces();
    player.hp = player.max_hp = 50;
    player.fullness = player.max_fullness = 10000;
    player.level = 1;
    player.strength = 5;
    player.floor = 1;
    player.frame_width = 48;
    player.frame_height = 64;
    player.pose = POSE_STANDING;
    room(10, 10, 30, 30);
    place_cat(20, 20);
    adventure.camera_x = 3 * player.x;
    adventure.camera_y = 3 * player.y;
    seed_random(1);
    adventure_outcome.end_of_adventure = end_adventure;
    install_task(0, play_task);
  }

  static void carve(int x0, int y0, int x1, int y1, int region) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) terrain_grid[cell_index(x, y)] = static_cast<uint16_t>(region);
  }
  static void room(int x0, int y0, int x1, int y1, int region = 2) { carve(x0, y0, x1, y1, region); }
  static void rock(int x, int y) { carve(x, y, x, y, REGION_ROCK); }

  static void place_cat(int x, int y) {
    if (in_map(player.x, player.y) && occupant_of(terrain_grid[cell_index(player.x, player.y)]) == 1)
      clear_occupant(player.x, player.y);
    player.x = x;
    player.y = y;
    set_occupant(x, y, OCCUPANT_PLAYER);
  }
  // Something that blocks a cell the way a creature does: its occupant mark.
  static void block_with_creature(int x, int y, int slot = 5) {
    creature_table[slot].x = x;
    creature_table[slot].y = y;
    creature_table[slot].hp = creature_table[slot].max_hp = 1;
    set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
  }
  static void put(int x, int y, ItemWord w) { object_grid[cell_index(x, y)] = w; }
  static ItemWord object_at(int x, int y) { return object_grid[cell_index(x, y)]; }
  static int occupant(int x, int y) { return occupant_of(terrain_grid[cell_index(x, y)]); }

  // One frame of whatever task is installed, with `mask` held.
  static void frame(InputMask mask = 0) {
    set_frame_input(mask);
    installed_task(0)();
  }
  static void frames(int n, InputMask mask = 0) {
    for (int i = 0; i < n; ++i) frame(mask);
  }
  // The one-line message as UTF-8.
  static std::string message() { return from_sjis(message_pager.message_text); }
};

}  // namespace play
