/*
 * Checks single blows against the generator's own draws. A test seeds the generator, lets predict
 * take the draws that a blow takes, seeds it again with the same number and strikes, so the
 * outcome is known beforehand; a stray draw in between would shift those after it. A creature
 * strikes under its occupant code, slot + 2. A refused blow returns 0 like a miss, so the
 * unchanged draw count tells the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blow_fixture.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/item_data.h"
#include "state/play_turn.h"
#include "state/shop_screen.h"

namespace {

using namespace combat;

struct Roll {
  bool landed = false;
  int damage = 0;
};

// The draws of one blow, taken from the generator the way the blow takes them.
Roll predict(int attacker_level, int target_level, int power, int defence, bool deals_damage) {
  Roll r;
  // Each side sums two rolls: at level 1 the attacker rolls 0 ... 4 twice and the target 0 ... 2
  // twice. The order of the draws matters.
  const int a = next_random() % (attacker_level + 4), b = next_random() % (attacker_level + 4);
  const int c = next_random() % (target_level + 2), d = next_random() % (target_level + 2);
  // A tie lands. The short circuit takes the fifth draw just when the sums fail, and it saves one
  // such blow in three.
  r.landed = a + b >= c + d || next_random() % 3 == 0;
  // A miss takes no damage draws, so a caller that draws on starts from the right place.
  if (!r.landed || !deals_damage) return r;
  int sum = 0;
  for (int i = 0; i < 4; ++i) sum += next_random() % power;
  // Power 12 against defence 3: four draws of 11 sum to 44, then 44 / 2 - 3 = 19 and 19 / 2 = 9. A
  // defence above the halved sum gives 0, not a gain in hit points.
  r.damage = std::max(0, (sum / 2 - defence) / 2);
  return r;
}

class Strike : public Floor {};

TEST_F(Strike, CatBlowFollowsTheDrawsSeedAfterSeed) {
  // Power 12 (strength, no weapon) against defence 3: 0 ... 9 damage.
  Creature& m = put_monster(0, 2, 16, 15);
  m.defense = 3;
  int lowest = 99, highest = -1;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    m.hp = m.max_hp = 1000;
    seed_random(seed);
    const Roll r = predict(1, m.level, 12, 3, true);
    seed_random(seed);
    ASSERT_EQ(strike(OCCUPANT_PLAYER, 16, 15, -1), r.landed ? 1 : 0) << seed;
    ASSERT_EQ(m.hp, 1000 - r.damage) << seed;
    // Misses stay out of the range, or their 0 would satisfy the check of the lowest damage.
    if (r.landed) {
      lowest = std::min(lowest, r.damage);
      highest = std::max(highest, r.damage);
    }
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_GE(highest, 7);
  EXPECT_LE(highest, 9);
}

TEST_F(Strike, LevelOneAgainstLevelOneLandsAsOftenAsTheRollSays) {
  int wins = 0, all = 0;
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
      for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 3; ++d, ++all) wins += a + b >= c + d;
  const double p = static_cast<double>(wins) / all;
  // 192 of the 225 combinations win, so p is about 0.853; the extra draw saves a third of the
  // rest, which makes about 0.902.
  const double expected = p + (1 - p) / 3;

  Creature& m = put_monster(0, 0, 16, 15);
  int landed = 0;
  constexpr int RUNS = 4000;
  for (uint32_t seed = 1; seed <= RUNS; ++seed) {
    // A creature without hit points is refused and would count here as a miss.
    m.hp = 1000;
    seed_random(seed * 7919);
    landed += strike(OCCUPANT_PLAYER, 16, 15, -1);
  }
  EXPECT_NEAR(static_cast<double>(landed) / RUNS, expected, 0.03);
}

TEST_F(Strike, MonsterBlowOnTheCatUsesHerShieldAndCutsTheBonus) {
  Creature& m = put_monster(0, 1, 16, 15);  // "キノコン": strength 8, level 1
  player.defense_bonus = 9;                 // the shield value without a shield
  const uint32_t seed = seed_where([&] {
    Roll r = predict(1, 1, 8, 9, true);
    return r.landed && next_random() % 5 != 0;  // landed, and no poison
  });
  // seed_where leaves the generator at the start of the found seed, so this replays the accepted
  // blow. Power 8 against 9 gives 0 ... 2 damage.
  const Roll r = predict(1, 1, 8, 9, true);
  seed_random(seed);
  EXPECT_EQ(strike(2, 15, 15, -1), 1);
  EXPECT_EQ(player.hp, 50 - r.damage);
  EXPECT_EQ(player.defense_bonus, 6);
  EXPECT_EQ(player.poisoned, 0);
  (void)m;
}

TEST_F(Strike, NothingThereOrAlreadyFallenIsNoBlow) {
  const uint64_t before = random_draw_count();
  EXPECT_EQ(strike(OCCUPANT_PLAYER, 16, 15, -1), 0);
  Creature& m = put_monster(0, 0, 16, 15);
  m.hp = 0;
  EXPECT_EQ(strike(OCCUPANT_PLAYER, 16, 15, -1), 0);
  EXPECT_EQ(random_draw_count(), before);
  EXPECT_EQ(strike(OCCUPANT_PLAYER, -1, 60, -1), 0);
}

TEST_F(Strike, NoBlowPassesDiagonallyBetweenCorridorCells) {
  carve(22, 16, 22, 16, 1);  // a corridor cell diagonal to (21, 15) and below (22, 15)
  put_cat(21, 15);
  put_monster(0, 0, 22, 16);
  const uint64_t before = random_draw_count();
  EXPECT_EQ(strike(OCCUPANT_PLAYER, 22, 16, -1), 0);
  EXPECT_EQ(random_draw_count(), before);
  // The same diagonal from a room cell into the corridor is allowed, as is a straight blow.
  put_cat(20, 14);
  move_monster(0, 21, 15);
  // The blow may miss, so its return value proves nothing; the draws show that it was tried.
  strike(OCCUPANT_PLAYER, 21, 15, -1);
  EXPECT_GT(random_draw_count(), before);
  put_cat(22, 15);
  move_monster(0, 22, 16);
  const uint64_t straight = random_draw_count();
  strike(OCCUPANT_PLAYER, 22, 16, -1);
  EXPECT_GT(random_draw_count(), straight);
}

TEST_F(Strike, EveryBlowWakesItsTargetEvenAMiss) {
  // A sleep or confusion counter is halved, rounding down: 9 becomes 4, and 1 becomes 0, which
  // ends the sleep. The waiting states end at once whatever their counter, while blindness and
  // slowness keep theirs.
  struct Case {
    int status, counter, status_after, counter_after;
  } cases[] = {{STATUS_ASLEEP, 9, STATUS_ASLEEP, 4},    {STATUS_ASLEEP, 1, STATUS_NORMAL, 0},
               {STATUS_CONFUSED, 50, STATUS_CONFUSED, 25}, {STATUS_BLIND, 50, STATUS_BLIND, 50},
               {STATUS_WAIT_NEAR, 0, STATUS_NORMAL, 0}, {STATUS_WAIT_HIT, 3, STATUS_NORMAL, 0},
               {STATUS_WAIT_ROOM, 0, STATUS_NORMAL, 0}, {STATUS_SLOWED, 40, STATUS_SLOWED, 40}};
  Creature& m = put_monster(0, 0, 16, 15);
  const uint32_t miss = seed_where([] { return !predict(1, 1, 12, 0, true).landed; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    m.status = c.status;
    m.status_counter = c.counter;
    seed_random(miss);
    EXPECT_EQ(strike(OCCUPANT_PLAYER, 16, 15, -1), 0);
    EXPECT_EQ(m.status, c.status_after);
    EXPECT_EQ(m.status_counter, c.counter_after);
  }
}

TEST_F(Strike, BumpingTheGirlWinsAndTheShopKeeperIsNoBlow) {
  Creature& hina = put_special(0, MONSTER_HINA, 16, 15);
  cat_melee_strike(16, 15);
  EXPECT_EQ(adventure_outcome.won, 1);
  EXPECT_EQ(cause(), "ひなちゃんをつれもどす");
  EXPECT_EQ(hina.hp, 9999);  // defence 9999: no blow hurts her

  // The shop keeper opens his shop, after his introduction the first time; no blow is struck.
  Creature& keeper = put_special(1, MONSTER_SHOPKEEPER, 14, 15);
  // The stock is emptied after each pass, so an open shop in the second pass comes from that bump.
  for (int intro : {1, 0}) {
    adventure.shop_intro_pending = intro;
    play_turn.play_state = PLAY_WALK;
    EXPECT_EQ(cat_melee_strike(14, 15), 0);
    EXPECT_TRUE(shop_screen.shop_stock.open);
    EXPECT_EQ(play_turn.return_state, PLAY_SHOP);
    EXPECT_EQ(play_turn.play_state, intro ? PLAY_SHOP_INTRO : PLAY_WAIT_RELEASE);
    EXPECT_EQ(keeper.hp, 9999);
    shop_screen.shop_stock = ShopStock{};
  }
  play_turn.play_state = PLAY_WALK;
  // A monster bumping the girl is an ordinary (harmless) blow.
  adventure_outcome.won = 0;
  put_monster(2, 0, 16, 16);
  for (uint32_t s = 1; s < 50; ++s) {
    seed_random(s);
    strike(4, 16, 15, -1);
  }
  EXPECT_EQ(adventure_outcome.won, 0);
  EXPECT_EQ(hina.hp, 9999);
}

TEST_F(Strike, AFallGivesExperienceToTheCatAndTheLivingPartner) {
  player.dungeon = 1;
  Creature& partner = put_special(0, MONSTER_PARTNER, 14, 15);
  Creature& m = put_monster(1, 3, 16, 15);  // "ハラヘリン": experience 10
  m.hp = 1;
  // With one hit point left, any damage fells the creature. seed_where searches without end, so
  // some seed has to meet the condition.
  const uint32_t seed = seed_where([] {
    Roll r = predict(1, 2, 12, 1, true);
    return r.landed && r.damage > 0;
  });
  seed_random(seed);
  EXPECT_EQ(strike(OCCUPANT_PLAYER, 16, 15, -1), 1);
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(player.experience, 10);
  EXPECT_EQ(partner.experience, 10);
  EXPECT_EQ(pages(), (std::vector<std::string>{"ハラヘリンはたおれた", "１０のけいけんちをてにいれた",
                                               "とろろは１０のけいけんちをてにいれた"}));

  // With the partner fallen only the cat learns.
  clear_pages();
  partner.hp = 0;
  // One hit point makes the fallen creature a target again in its old cell. The cat's total of 20
  // stays below the 50 that would raise her level and be taken off.
  m.hp = 1;
  seed_random(seed);
  strike(OCCUPANT_PLAYER, 16, 15, -1);
  EXPECT_EQ(player.experience, 20);
  EXPECT_EQ(partner.experience, 10);
  EXPECT_EQ(pages().size(), 2u);
}

TEST_F(Strike, FellingTheDoorEndsTheDungeonAndTheCatsFallNamesTheKiller) {
  Creature& door = put_special(0, MONSTER_DOOR, 16, 15);
  door.hp = 1;
  const uint32_t seed = seed_where([&] {
    Roll r = predict(1, door.level, 12, door.defense, true);
    return r.landed && r.damage > 0;
  });
  seed_random(seed);
  strike(OCCUPANT_PLAYER, 16, 15, -1);
  EXPECT_EQ(adventure_outcome.won, 1);
  EXPECT_EQ(cause(), "とーてむやまをせいあつする");

  Creature& m = put_monster(1, 11, 14, 15);  // "ハイパーナイト", strength 40
  player.hp = 1;
  const uint32_t kill = seed_where([&] {
    Roll r = predict(m.level, player.level, 40, 0, true);
    return r.landed && r.damage > 0;
  });
  seed_random(kill);
  EXPECT_EQ(strike(3, 15, 15, -1), 1);
  EXPECT_EQ(player.hp, 0);
  // The cat's fall replaces the ending that the door's fall had set.
  EXPECT_EQ(cause(), "ＣハイパーナイトＤにたおされる");
  EXPECT_EQ(pages().back(), "つふぃるはたおれた");
}

}  // namespace
