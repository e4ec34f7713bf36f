#include <gtest/gtest.h>

#include <algorithm>

#include "blow_fixture.h"
#include "dungeon/map_view.h"
#include "dungeon/traps.h"
#include "gfx/effects.h"
#include "items/item_names.h"
#include "state/adventure.h"
#include "state/dungeon_view.h"
#include "state/item_data.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

namespace {

using namespace combat;

// The page of a shield of kind k at +0 that breaks.
std::string broken(int kind) {
  return from_sjis(display_name_of({kind, 0, 1, 1})) + "がこわれた";
}

class Traps : public Floor {
 protected:
  void lay(int kind) {
    object_grid[cell_index(15, 15)] = make_item_word(kind, 0, ITEM_HIDDEN);
  }
  // Returns the whole word with its flags, so equality with a bare kind also proves that
  // ITEM_HIDDEN is gone.
  ItemWord here() { return object_grid[cell_index(15, 15)]; }
  // Seeds whose first draw lets the trap fire, or not.
  static uint32_t firing() { return seed_where([] { return next_random() % 3 != 0; }); }
  // The trap holds back when the draw is divisible by 3, which is one time in three.
  static uint32_t failing() { return seed_where([] { return next_random() % 3 == 0; }); }
};

TEST_F(Traps, AMineShowsItselfAndOnlyFiresTwoTimesInThree) {
  lay(TRAP_MINE);
  // Even a mine that does not go off is revealed, and the hit points stay at 50.
  seed_random(failing());
  trap_mine(15, 15, adventure.camera_x, adventure.camera_y);
  EXPECT_EQ(here(), TRAP_MINE);  // revealed
  EXPECT_EQ(player.hp, 50);
  // A mine leaves 1 hit point whatever the cat had: 300 drops to 1, and 1 stays 1, so it never
  // kills her.
  for (int hp : {300, 1}) {
    player.hp = hp;
    seed_random(firing());
    trap_mine(15, 15, adventure.camera_x, adventure.camera_y);
    EXPECT_EQ(player.hp, 1);
  }
  EXPECT_EQ(message(), "じらいをふんだ！");
  EXPECT_EQ(effects.explosions[0].counter, 0);
}

TEST_F(Traps, SleepingGasAddsAHundredUpToSixHundred) {
  lay(TRAP_SLEEP_GAS);
  player.status_counter = 550;
  seed_random(firing());
  trap_sleep_gas(15, 15, adventure.camera_x, adventure.camera_y);
  EXPECT_EQ(player.status, STATUS_ASLEEP);
  EXPECT_EQ(player.status_counter, 600);
  EXPECT_EQ(play_turn.play_state, PLAY_TRAP_FX);
  EXPECT_EQ(message(), "さいみんガスだ！");
}

TEST_F(Traps, CorrosionGasWearsAndBreaks) {
  lay(TRAP_CORROSION_GAS);
  player.bag[0] = {5, 2, 1, 1};   // weapon +2
  player.bag[1] = {10, 0, 1, 1};  // shield +0
  seed_random(firing());
  trap_corrosion_gas(15, 15, adventure.camera_x, adventure.camera_y);
  EXPECT_EQ(player.bag[0].modifier, 1);
  EXPECT_EQ(player.bag[1], EMPTY_ITEM);
  EXPECT_EQ(pages(), (std::vector<std::string>{"ふしょくガスだ！", broken(10)}));
  EXPECT_EQ(message(), "");
  EXPECT_EQ(play_turn.play_state, PLAY_TRAP_FX);

  // Only lowered: the one-line message. With the shield of kind 11 nothing wears at all.
  for (int shield : {10, 11}) {
    clear_pages();
    show_message(0, "");
    player.bag[0] = {5, 2, 1, 1};
    player.bag[1] = {shield, 3, 1, 1};
    seed_random(firing());
    trap_corrosion_gas(15, 15, adventure.camera_x, adventure.camera_y);
    EXPECT_EQ(player.bag[0].modifier, shield == 11 ? 2 : 1);
    EXPECT_EQ(player.bag[1].modifier, shield == 11 ? 3 : 2);
    EXPECT_EQ(message(), "ふしょくガスだ！");
    EXPECT_EQ(message_pager.pages_used, 0);
  }
}

TEST_F(Traps, APitOpensAndTheCatFalls) {
  lay(TRAP_PIT);
  seed_random(firing());
  trap_pit(15, 15);
  EXPECT_EQ(here(), TRAP_PIT_OPEN);
  EXPECT_EQ(play_turn.play_state, PLAY_FALL);
  EXPECT_EQ(dungeon_view.pit_x, 15);
  EXPECT_EQ(dungeon_view.pit_y, 15);
  EXPECT_EQ(dungeon_view.pit_fall_counter, 0);
  EXPECT_EQ(message(), "おとしあなだ！");
}

TEST_F(Traps, SummoningInACorridorFillsTheFreeNeighboursFromSlotOne) {
  put_cat(25, 15);  // two free neighbours: west and east
  put_special(0, MONSTER_PARTNER, 11, 11);
  // With slot 0 held by the partner and slot 2 by this monster, the free slots in order are 1 and
  // 3.
  put_monster(2, 0, 12, 12);  // slot 2 is taken: the second comes to slot 3
  object_grid[cell_index(25, 15)] = make_item_word(TRAP_SUMMON, 0, ITEM_HIDDEN);
  seed_random(firing());
  trap_summon(25, 15);
  const Creature& east = creature_table[1];
  const Creature& west = creature_table[3];
  EXPECT_EQ(east.x, 26);
  EXPECT_EQ(west.x, 24);
  EXPECT_EQ(east.kind, west.kind);
  EXPECT_LE(east.kind, 3);  // floor 1: one of the first four positions' kinds
  EXPECT_EQ(east.status, STATUS_NORMAL);
  // The sprite column gives the facing: 96 is left and 288 is right, so both newcomers look at the
  // cat between them.
  EXPECT_EQ(east.sprite_x, 2 * 48);
  EXPECT_EQ(west.sprite_x, 6 * 48);
  // The terrain grid does not hold the slot number itself: the creature in slot 1 reads as
  // occupant 3.
  EXPECT_EQ(occupant_of(terrain_grid[cell_index(26, 15)]), 3);
  EXPECT_EQ(message(), "モンスターがあらわれた！");
  // An x of -1 marks a free slot. The four in use are the partner, the monster placed above and
  // the two summoned.
  const int used = static_cast<int>(std::count_if(creature_table.begin(), creature_table.end(),
                                                  [](const Creature& c) { return c.x != -1; }));
  EXPECT_EQ(used, 4);
}

TEST_F(Traps, MultiplyingScattersHiddenTraps) {
  // A floor of nothing but floor: every attempt finds a cell.
  for (auto& t : terrain_grid) t = 2;
  object_grid.fill(0);
  // Laid without ITEM_HIDDEN, so the count below finds only traps that the call has added.
  object_grid[cell_index(15, 15)] = TRAP_MULTIPLY;
  seed_random(firing());
  trap_multiply(15, 15);
  const int hidden = static_cast<int>(std::count_if(object_grid.begin(), object_grid.end(),
                                                    [](ItemWord w) { return (w & ITEM_HIDDEN) != 0; }));
  EXPECT_GE(hidden, 4);  // five attempts; one may land on the trap itself
  EXPECT_LE(hidden, 5);
  EXPECT_EQ(message(), "わながふえるわなだ！");
}

TEST_F(Traps, MultiplyingNeverHidesATrapInExploredRock) {
  // Half the floor is rock the cat has already seen (explored, flooded, with a creature mark):
  // only the walkable half may receive traps, however many times the trap fires.
  for (int i = 0; i < MAP_CELLS; ++i)
    terrain_grid[i] = i % 2 ? uint16_t{2} : uint16_t(TERRAIN_EXPLORED | TERRAIN_FLOODED | 0x0300);
  object_grid.fill(0);
  int placed = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    object_grid[cell_index(15, 15)] = TRAP_MULTIPLY;
    seed_random(seed);
    trap_multiply(15, 15);
  }
  for (int i = 0; i < MAP_CELLS; ++i) {
    if ((object_grid[i] & ITEM_HIDDEN) == 0) continue;
    ++placed;
    EXPECT_NE(region_of(terrain_grid[i]), REGION_ROCK) << "a trap inside rock at cell " << i;
  }
  EXPECT_GT(placed, 100);
}

}  // namespace
