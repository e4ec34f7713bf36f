/*
 * Sends thrown items and shot missiles across a small carved floor and checks where they end, whom
 * they strike and which play state follows. The helpers fill the shared flight record, start the
 * flight and step it until the state changes, so the state a test gets back is what the game would
 * do next. Tests that need a certain hit or miss search for a seed with a predicate that repeats
 * the blow's draws, so a change to the order or number of draws in a blow must be made in those
 * predicates too. The last two tests skip the flight and call the item effects directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "blow_fixture.h"
#include "creatures/flights.h"
#include "creatures/monster_turns.h"
#include "items/item_effects.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/item_data.h"
#include "state/play_turn.h"
#include "state/shop_screen.h"

namespace {

using namespace combat;

// The cat starts at (15, 15) in a room whose middle column is open from y = 10 to y = 20, which is
// why flights straight up end at y = 10 and flights straight down at y = 20.
class Flights : public Floor {
 protected:
  // A flight of the cat's bag slot 0 started as the aim starts it, run until it ends; returns
  // its last state.
  PlayState throw_slot0(int mode, int dir, int* frames = nullptr) {
    // The record is cleared first so that nothing of an earlier flight in the same test carries
    // over; item is a bag slot here, not a kind.
    play_turn.flight = Flight{};
    play_turn.flight.item = 0;
    play_turn.flight.mode = mode;
    start_throw(dir, adventure.camera_x, adventure.camera_y);
    EXPECT_EQ(play_turn.play_state, PLAY_THROW);
    PlayState state = PLAY_THROW;
    int n = 0;
    // A step that returns PLAY_THROW means the item is still in the air. The limit of 100 makes a
    // flight that never ends fail the caller's state check instead of hanging the test.
    while (state == PLAY_THROW && n < 100) {
      state = throw_flight_step(player.x, player.y);
      ++n;
    }
    if (frames) *frames = n;
    return state;
  }
  // A creature's missile comes from no bag, so item holds the kind itself and shooter the
  // creature's slot. The flight starts on that creature's own cell, so it must be placed before
  // the call.
  PlayState shoot_from(int slot, int kind, int mode, int dir) {
    const Creature& c = creature_table[slot];
    play_turn.flight = Flight{};
    play_turn.flight.item = kind;
    play_turn.flight.mode = mode;
    play_turn.flight.shooter = slot;
    start_monster_shot(c.x, c.y, dir, adventure.camera_x, adventure.camera_y);
    PlayState state = PLAY_MONSTER_SHOT;
    int n = 0;
    while (state == PLAY_MONSTER_SHOT && n < 100) {
      state = monster_missile_step();
      ++n;
    }
    return state;
  }
  ItemWord object_at(int x, int y) { return object_grid[cell_index(x, y)]; }
};

// The fields of a bag entry are kind, modifier, identified and equipped. The second entry is there
// to show the gap closing: kind 13 moves from slot 1 to slot 0 once the weapon has left.
TEST_F(Flights, AThrownItemLandsInFrontOfTheWall) {
  player.bag[0] = {5, 2, 1, 0};  // a weapon +2
  player.bag[1] = {13, 0, 1, 0};
  EXPECT_EQ(throw_slot0(FLIGHT_THROW, DIR_UP), PLAY_MONSTER_MOVE);
  EXPECT_EQ(object_at(15, 10), make_item_word(5, 2));
  EXPECT_EQ(player.bag[0].kind, 13);  // the bag was sorted after the drop
  EXPECT_EQ(player.bag[1].kind, 0);
}

// The corridor runs on to x = 48, so range and not rock stops the missile: 21 steps from x = 21
// end at x = 42. One missile lands, as modifier 1, and the stack goes from 3 to 2.
TEST_F(Flights, AFlightOverFreeCellsEndsOnTheTwentyFirst) {
  carve(21, 15, 48, 15, 1);
  put_cat(21, 15);
  player.bag[0] = {40, 3, 1, 0};  // three missiles
  int frames = 0;
  EXPECT_EQ(throw_slot0(FLIGHT_SHOOT, DIR_RIGHT, &frames), PLAY_MONSTER_MOVE);
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(object_at(42, 15), make_item_word(40, 1));
  EXPECT_EQ(player.bag[0].modifier, 2);
}

// The monster is three cells up, and the herb is used up there: the bag entry is emptied and the
// flight ends in the burst effect instead of the monsters' move.
TEST_F(Flights, AHerbPutsAMonsterToSleepAndIsGone) {
  Creature& m = put_monster(0, 0, 15, 12);
  player.bag[0] = {15, 0, 1, 0};
  EXPECT_EQ(throw_slot0(FLIGHT_THROW, DIR_UP), PLAY_FX_BURST);
  EXPECT_EQ(m.status, STATUS_ASLEEP);
  EXPECT_EQ(m.status_counter, 100);
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(message(), "スライムはねむくなってきた！");
}

TEST_F(Flights, WhatTheCatThrowsOrShootsAtTheStoryCharactersIsAnOrdinaryBlow) {
  // Only her own bump wins the dungeon or opens the shop; a stone or an arrow from afar does
  // neither, and nothing is rolled for a shop that does not open.
  for (int kind : {MONSTER_HINA, MONSTER_LAST_BOSS, MONSTER_SHOPKEEPER}) {
    for (int mode : {FLIGHT_THROW, FLIGHT_SHOOT}) {
      SCOPED_TRACE(testing::Message() << kind << " mode " << mode);
      // Each pairing needs a fresh floor and cat, so the fixture is set up again by hand; gtest
      // does it just once per test.
      SetUp();
      Creature& c = put_special(1, kind, 15, 11);
      shop_screen.shop_stock = ShopStock{};
      adventure.shop_intro_pending = 1;
      player.bag[0] = mode == FLIGHT_THROW ? ItemInstance{5, 0, 1, 0} : ItemInstance{40, 3, 1, 0};
      const uint64_t draws = random_draw_count();
      EXPECT_EQ(throw_slot0(mode, DIR_UP), PLAY_MONSTER_MOVE);
      // A hit roll takes four draws, and a fifth when the attacker's sum is the lower; damage
      // takes four more, so 5 + 4 = 9 is the ceiling.
      EXPECT_LE(random_draw_count() - draws, 9u) << "a hit roll and a damage roll at most";
      EXPECT_EQ(adventure_outcome.won, 0);
      EXPECT_FALSE(shop_screen.shop_stock.open);
      EXPECT_EQ(adventure.shop_intro_pending, 1);
      EXPECT_EQ(c.hp, 9999);
    }
  }
}

TEST_F(Flights, AThrownWeaponThatMissesDropsOnTheMonstersCell) {
  Creature& m = put_monster(0, 11, 15, 12);  // level 25: the cat's blow mostly misses
  // The cat rolls twice below 5 and the monster twice below 27, so at most 8 stands against up to
  // 52. A lower sum still hits when the fifth draw is divisible by 3, hence the last condition for
  // a miss.
  const uint32_t seed = seed_where([&] {
    const int a = next_random() % 5, b = next_random() % 5;
    const int c = next_random() % (m.level + 2), d = next_random() % (m.level + 2);
    return a + b < c + d && next_random() % 3 != 0;
  });
  seed_random(seed);
  player.bag[0] = {5, 0, 1, 0};
  EXPECT_EQ(throw_slot0(FLIGHT_THROW, DIR_UP), PLAY_MONSTER_MOVE);
  EXPECT_EQ(object_at(15, 12), make_item_word(5, 0));
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(m.hp, m.max_hp);
}

TEST_F(Flights, AThrownPotThatLandsItsBlowTakesItsContentsAlong) {
  Creature& m = put_monster(0, 11, 15, 12);
  // The same roll as for a miss, negated: the blow lands if the cat's sum is not lower or the
  // fifth draw rescues it. A pot that missed would drop to the floor instead.
  const uint32_t seed = seed_where([&] {
    const int a = next_random() % 5, b = next_random() % 5;
    const int c = next_random() % (m.level + 2), d = next_random() % (m.level + 2);
    return !(a + b < c + d && next_random() % 3 != 0);
  });
  seed_random(seed);
  player.bag[0] = {26, 4, 1, 0};
  player.pot_contents[0] = {13, 0, 1, 0};
  player.pot_contents[1] = {21, 0, 1, 0};
  EXPECT_EQ(throw_slot0(FLIGHT_THROW, DIR_UP), PLAY_MONSTER_MOVE);
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(player.pot_contents[0], EMPTY_ITEM);
  EXPECT_EQ(player.pot_contents[1], EMPTY_ITEM);
}

TEST_F(Flights, ThePiercingMissileStrikesEveryoneInLineAndNeverLands) {
  Creature& a = put_monster(0, 0, 15, 13);
  Creature& b = put_monster(1, 0, 15, 11);
  // With this much health the first strike doesn't kill, and both monsters are still in line for
  // the second missile.
  a.hp = b.hp = 1000;
  player.bag[0] = {39, 2, 1, 0};
  const uint64_t before = random_draw_count();
  EXPECT_EQ(throw_slot0(FLIGHT_SHOOT, DIR_UP), PLAY_MONSTER_MOVE);
  EXPECT_GE(random_draw_count(), before + 8);  // two hit rolls at least
  for (int y = 10; y <= 20; ++y) EXPECT_EQ(object_at(15, y), 0);
  EXPECT_EQ(player.bag[0].modifier, 1);
  // The last missile of a stack empties the entry.
  EXPECT_EQ(throw_slot0(FLIGHT_SHOOT, DIR_UP), PLAY_MONSTER_MOVE);
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
}

// The cat and the monster stand on corridor cells that touch only at a corner. An unchanged draw
// count proves that no hit was even rolled, yet the weapon still comes down on the monster's cell.
TEST_F(Flights, AThrowAlongACorridorDiagonalNeverStrikes) {
  carve(22, 14, 22, 14, 1);
  put_cat(21, 15);
  Creature& m = put_monster(0, 0, 22, 14);
  player.bag[0] = {5, 0, 1, 0};
  const uint64_t before = random_draw_count();
  EXPECT_EQ(throw_slot0(FLIGHT_THROW, DIR_UP_RIGHT), PLAY_MONSTER_MOVE);
  EXPECT_EQ(random_draw_count(), before);
  EXPECT_EQ(m.hp, m.max_hp);
  EXPECT_EQ(word_kind(object_at(22, 14)), 5);
}

TEST_F(Flights, AnArchersMissThatMissesLandsAsOneMissile) {
  put_monster(0, 4, 15, 12);  // "アーチャ", level 2
  // The level 2 archer rolls twice below 6 and the cat twice below 3. For example 1 + 0 against 1
  // + 1 is lower, and a fifth draw of 1 or 2 then makes it a miss.
  const uint32_t seed = seed_where([] {
    const int a = next_random() % 6, b = next_random() % 6;
    const int c = next_random() % 3, d = next_random() % 3;
    return a + b < c + d && next_random() % 3 != 0;
  });
  seed_random(seed);
  object_grid[cell_index(15, 15)] = OBJ_STAIRS;  // the cat stands on the stairs
  EXPECT_EQ(shoot_from(0, 41, FLIGHT_SHOOT, DIR_DOWN), PLAY_MONSTER_MOVE);
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(object_at(15, 16), make_item_word(41, 1));  // south of the stairs: the first free cell
}

TEST_F(Flights, AShotThatConfusesItsShooterShowsTheRing) {
  Creature& archer = put_monster(0, 4, 15, 12);
  player.bag[0] = {12, 0, 1, 1};  // the confusing shield
  const int power = item_kind(41).power + 5;
  // The draws must come in the order of the real shot: hit roll, four damage draws, then the
  // shield's chance of one in sixteen. The fifth hit draw is made only when the archer's sum is
  // lower, so the short-circuit has to stay.
  seed_where([&] {
    const int a = next_random() % 6, b = next_random() % 6;
    const int c = next_random() % 3, d = next_random() % 3;
    if (a + b < c + d && next_random() % 3 != 0) return false;
    for (int i = 0; i < 4; ++i) (void)(next_random() % power);
    return next_random() % 16 == 0;
  });
  EXPECT_EQ(shoot_from(0, 41, FLIGHT_SHOOT, DIR_DOWN), PLAY_FX_RING);
  EXPECT_EQ(archer.status, STATUS_CONFUSED);
}

TEST_F(Flights, AHerbThatReachesNoOneLandsUnidentifiedHalfTheTimeInTheLaterDungeons) {
  put_monster(0, 6, 15, 12);  // "ベジタン"
  clear_occupant(15, 15);     // the cat is elsewhere
  // With the mark gone and the position off the map, the herb passes (15, 15) and flies on to the
  // last room cell, (15, 20).
  player.x = player.y = -1;
  int unidentified = 0;
  for (int dungeon : {0, 1}) {
    player.dungeon = dungeon;
    for (uint32_t s = 1; s <= 200; ++s) {
      seed_random(s);
      // The herb of the previous seed has to go, because an item that finds its cell taken lands
      // on a neighbouring one.
      object_grid[cell_index(15, 20)] = 0;
      EXPECT_EQ(shoot_from(0, 17, FLIGHT_THROW, DIR_DOWN), PLAY_MONSTER_MOVE);
      const ItemWord w = object_at(15, 20);
      EXPECT_EQ(word_kind(w), 17);
      EXPECT_EQ(word_magnitude(w), 0);
      if (w & ITEM_UNIDENTIFIED) {
        EXPECT_EQ(dungeon, 1);
        ++unidentified;
      }
    }
  }
  // About 100 of the 200 seeds in dungeon 1 should leave the herb unidentified; dungeon 0 must add
  // none, as checked in the loop.
  EXPECT_GT(unidentified, 70);
  EXPECT_LT(unidentified, 130);
}

TEST_F(Flights, AMonsterHerbWorksOnTheCreatureItReaches) {
  put_monster(0, 6, 15, 12);
  Creature& target = put_monster(1, 0, 15, 11);
  EXPECT_EQ(shoot_from(0, 19, FLIGHT_THROW, DIR_UP), PLAY_FX_WAVE);
  EXPECT_EQ(target.status, STATUS_BLIND);
  for (int y = 10; y <= 20; ++y) EXPECT_EQ(object_at(15, y), 0);  // the herb never lands
}

// The cases run in order on one monster, and only its health is restored between them, so
// strength, poison and status build up for the checks after the loop. The occupant number 2 stands
// for the monster in slot 0.
TEST_F(Flights, EffectsOnACreature) {
  Creature& m = put_monster(0, 0, 16, 15);
  struct Case {
    int kind;
    std::optional<PlayState> state;  // none: the item works no effect on a creature
    const char* text;
  } cases[] = {{13, PLAY_FX_GATHER, "スライムは０かいふくした"},
               {14, PLAY_FX_GATHER, "スライムはちからがふえた！"},
               {16, PLAY_FX_GATHER, ""},
               {17, PLAY_FX_SCAN, "スライムはどくにおかされた！"},
               {18, PLAY_FX_SCAN, "スライムはうごきがおそくなった！"},
               {36, PLAY_FX_RING, "スライムは０かいふくした"},
               {37, PLAY_FX_RING, "スライムはこんらんした！"},
               {5, std::nullopt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Without this the text of the case before would remain and fail the cases that expect no
    // message.
    show_message(0, "");
    m.hp = m.max_hp;
    EXPECT_EQ(affect_creature(2, c.kind, 10), c.state);
    EXPECT_EQ(message(), c.text);
  }
  EXPECT_EQ(m.strength, 6);
  EXPECT_EQ(m.status, STATUS_CONFUSED);
  EXPECT_EQ(m.status_counter, 200);  // slowed 100, then confused: the counters add up
  // Kind 16 gave no text in the table, when the monster was not yet poisoned. Now it cures the
  // poison left by kind 17 and ends the confusion as well.
  EXPECT_EQ(affect_creature(2, 16, 0), PLAY_FX_GATHER);
  EXPECT_EQ(m.poisoned, 0);
  EXPECT_EQ(m.status, STATUS_NORMAL);
  EXPECT_EQ(message(), "スライムのどくがきえた！");

  m.hp = 1;
  // An amount of 4 heals 4 to 8 points, so from 1 the health must end between 5 and 9 whatever the
  // seed.
  for (uint32_t s = 1; s < 30; ++s) {
    seed_random(s);
    m.hp = 1;
    affect_creature(2, 13, 4);
    EXPECT_GE(m.hp, 5);
    EXPECT_LE(m.hp, 9);
  }
}

// The first cloud finds the cat alone and poisons her too. From the room it reaches the far
// monster at (11, 11) but not the corridor; from (22, 15) it reaches the neighbour at (23, 15) and
// no longer the room.
TEST_F(Flights, ThePoisonCloudReachesTheRoomOrTheCorridorNeighbours) {
  poison_cloud();
  EXPECT_EQ(player.poisoned, 1);
  Creature& room = put_monster(0, 0, 11, 11);
  Creature& corridor = put_monster(1, 0, 23, 15);
  poison_cloud();
  EXPECT_EQ(room.poisoned, 1);
  EXPECT_EQ(corridor.poisoned, 0);
  room.poisoned = 0;
  put_cat(22, 15);
  poison_cloud();
  EXPECT_EQ(corridor.poisoned, 1);
  EXPECT_EQ(room.poisoned, 0);
}

}  // namespace
