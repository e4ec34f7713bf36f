// A hand-built floor for the combat, flight, trap and chest tests: rock everywhere, a room of
// region 2 at x 10 ... 20, y 10 ... 20, a corridor (region 1) running east from (21, 15) to
// (35, 15) with a diagonal branch, the cat at (15, 15) and an empty creature table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "creatures/blows.h"
#include "fresh_records.h"
#include "gfx/sjis.h"
#include "item_tables_fixture.h"
#include "play/play_task.h"
#include "play_turn_printers.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace combat {

inline void carve(int x0, int y0, int x1, int y1, int region) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) terrain_grid[cell_index(x, y)] = static_cast<uint16_t>(region);
}

inline void put_cat(int x, int y) {
  if (in_map(player.x, player.y)) clear_occupant(player.x, player.y);
  player.x = x;
  player.y = y;
  set_occupant(x, y, OCCUPANT_PLAYER);
}

// Slot `slot` becomes a fresh, awake creature of kind position `position` at (x, y).
inline Creature& put_monster(int slot, int position, int x, int y) {
  Creature& c = creature_table[slot];
  c = monster_kinds[position];
  c.x = x;
  c.y = y;
  c.status = STATUS_NORMAL;
  c.status_counter = 0;
  set_occupant(x, y, slot + 2);
  return c;
}

inline Creature& put_special(int slot, int kind, int x, int y) {
  Creature& c = creature_table[slot];
  c = special_kind(kind);
  c.x = x;
  c.y = y;
  set_occupant(x, y, slot + 2);
  return c;
}

inline void move_monster(int slot, int x, int y) {
  Creature& c = creature_table[slot];
  clear_occupant(c.x, c.y);
  c.x = x;
  c.y = y;
  set_occupant(x, y, slot + 2);
}

// The pages added so far, as UTF-8.
inline std::vector<std::string> pages() {
  std::vector<std::string> out;
  for (int at = 0; at < message_pager.pages_used;) {
    std::string page(message_pager.message_pages + at);
    out.push_back(from_sjis(page));
    at += static_cast<int>(page.size()) + 1;
  }
  return out;
}

inline std::string message() { return from_sjis(message_pager.message_text); }
inline std::string cause() {
  return adventure_outcome.end_cause ? from_sjis(adventure_outcome.end_cause) : "";
}

// The first seed from `from` for which `accept` holds on a freshly seeded generator.
template <typename F>
uint32_t seed_where(F accept, uint32_t from = 1) {
  for (uint32_t s = from;; ++s) {
    seed_random(s);
    if (accept()) {
      seed_random(s);
      return s;
    }
  }
}

class Floor : public testing::Test {
 protected:
  void SetUp() override {
    // Every record starts fresh; the item tables (with the unidentified names) after it.
    fixture::reset_records();
    ASSERT_EQ(fixture::install(), "");
    carve(10, 10, 20, 20, 2);
    carve(21, 15, 35, 15, 1);
    player.hp = player.max_hp = 50;
    player.fullness = player.max_fullness = 10000;
    player.frame_width = 48;
    player.frame_height = 64;
    player.strength = 12;
    player.level = 1;
    player.floor = 1;
    player.x = player.y = -1;
    put_cat(15, 15);
    adventure.camera_x = 3 * 15;
    adventure.camera_y = 3 * 15;
    seed_random(1);
  }
};

}  // namespace combat
