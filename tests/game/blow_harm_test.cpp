#include <gtest/gtest.h>

#include "blow_fixture.h"
#include "items/item_names.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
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

// Draws of a landed blow of a level-L creature on the level-1 cat with no damage draws, or
// with four; returns false when the blow would miss.
bool lands(int level, bool damage_draws, int power = 1) {
  const int a = next_random() % (level + 4), b = next_random() % (level + 4);
  const int c = next_random() % 3, d = next_random() % 3;
  if (a + b < c + d && next_random() % 3 != 0) return false;
  if (damage_draws)
    for (int i = 0; i < 4; ++i) (void)(next_random() % power);
  return true;
}

class Harm : public Floor {};

TEST_F(Harm, PoisonHungerAndWearByTheStrikingKind) {
  // "キノコン" poisons one blow in five.
  Creature& kinokon = put_monster(0, 1, 16, 15);
  uint32_t seed = seed_where([&] { return lands(1, true, kinokon.strength) && next_random() % 5 == 0; });
  strike(2, 15, 15, -1);
  EXPECT_EQ(player.poisoned, 1);
  EXPECT_EQ(pages().back(), "つふぃるはどくにおかされた");

  // "ハラヘリン" takes 1000 from the stomach, never below 0, with the hunger warning as a page.
  clear_occupant(16, 15);
  creature_table[0] = Creature{};
  Creature& hara = put_monster(1, 3, 16, 15);
  hara.strength = 1;  // no damage: 0 from every draw
  player.fullness = 1800;
  clear_pages();
  seed = seed_where([&] { return lands(2, true) && next_random() % 2 == 0; });
  strike(3, 15, 15, -1);
  EXPECT_EQ(player.fullness, 800);
  EXPECT_EQ(pages(), (std::vector<std::string>{"すこしおなかがへってきたにゃん"}));
  player.fullness = 300;
  seed_random(seed);
  strike(3, 15, 15, -1);
  EXPECT_EQ(player.fullness, 0);

  // "ミーラ" does no damage but wears what the cat wears (each piece one time in three).
  clear_occupant(16, 15);
  creature_table[1] = Creature{};
  put_monster(2, 7, 16, 15);
  player.bag[0] = {5, 2, 1, 1};   // a weapon +2
  player.bag[1] = {10, 0, 1, 1};  // a shield +0
  clear_pages();
  const int hp = player.hp;
  seed = seed_where([] { return lands(4, false) && next_random() % 3 == 0 && next_random() % 3 == 0; });
  strike(4, 15, 15, -1);
  EXPECT_EQ(player.hp, hp);
  EXPECT_EQ(player.bag[0].modifier, 1);
  EXPECT_EQ(player.bag[1], EMPTY_ITEM);
  EXPECT_EQ(pages(), (std::vector<std::string>{broken(10)}));  // no gas line from a blow

  // A shield of kind 11 keeps both from wearing.
  player.bag[1] = {11, 0, 1, 1};
  seed_random(seed);
  strike(4, 15, 15, -1);
  EXPECT_EQ(player.bag[0].modifier, 1);
  EXPECT_EQ(player.bag[1].kind, 11);
}

TEST_F(Harm, BreakerDoesNoDamage) {
  put_monster(0, 12, 16, 15);
  for (uint32_t s = 1; s < 40; ++s) {
    seed_random(s);
    strike(2, 15, 15, -1);
  }
  EXPECT_EQ(player.hp, 50);
}

TEST_F(Harm, TheConfusingShieldNeedsABlowThatLanded) {
  player.bag[0] = {12, 0, 1, 1};
  Creature& m = put_monster(0, 0, 16, 15);
  m.strength = 1;
  const uint32_t seed = seed_where([] { return lands(1, true) && next_random() % 16 == 0; });
  EXPECT_EQ(strike(2, 15, 15, -1), 1);
  EXPECT_EQ(m.status, STATUS_CONFUSED);
  EXPECT_EQ(m.status_counter, 50);
  EXPECT_EQ(play_turn.play_state, PLAY_FX_RING);
  EXPECT_EQ(pages(), (std::vector<std::string>{"スライムはこんらんした！"}));

  // A miss never confuses, whatever the draws after it.
  m.status = STATUS_NORMAL;
  m.status_counter = 0;
  play_turn.play_state = PLAY_WALK;
  for (uint32_t s = seed + 1; s < seed + 300; ++s) {
    seed_random(s);
    if (!lands(1, false)) {
      seed_random(s);
      EXPECT_EQ(strike(2, 15, 15, -1), 0);
      EXPECT_EQ(m.status, STATUS_NORMAL);
    }
  }
}

TEST_F(Harm, LevelRulesOfTheCatAndThePartner) {
  player.experience = 49;
  check_cat_level();
  EXPECT_EQ(player.level, 1);
  player.experience = 70;
  check_cat_level();
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(player.experience, 20);
  EXPECT_EQ(player.max_hp, 60);
  EXPECT_EQ(player.hp, 60);
  EXPECT_EQ(play_turn.level_up_show, 1);
  EXPECT_EQ(message_pager.pages_pending, 1);
  EXPECT_EQ(pages(), (std::vector<std::string>{"つふぃるはレベルがあがった！"}));

  // At 300 hit points the level stays and the surplus is lost, silently.
  clear_pages();
  player.max_hp = 300;
  player.experience = 500;
  check_cat_level();
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(player.experience, 100);
  EXPECT_EQ(message_pager.pages_used, 0);

  Creature& partner = put_special(0, MONSTER_PARTNER, 14, 15);
  partner.level = 3;
  partner.experience = 150;
  check_partner_level(0);
  EXPECT_EQ(partner.level, 4);
  EXPECT_EQ(partner.max_hp, 41);
  EXPECT_EQ(partner.experience, 0);
  EXPECT_EQ(partner.strength, 15);
  EXPECT_EQ(pages().back(), "とろろはレベルがあがった！");
  partner.max_hp = 100;
  partner.experience = 900;
  check_partner_level(0);
  EXPECT_EQ(partner.level, 4);
  EXPECT_EQ(partner.experience, 200);
}

TEST_F(Harm, DirectDamageAndTheAreaItReaches) {
  Creature& in_room = put_monster(0, 0, 12, 12);
  Creature& far = put_monster(1, 0, 25, 15);  // in the corridor
  in_room.status = STATUS_ASLEEP;
  in_room.status_counter = 10;
  EXPECT_EQ(damage_creature(0, 3, adventure.camera_x, adventure.camera_y), 7);
  EXPECT_EQ(in_room.status_counter, 5);
  EXPECT_EQ(damage_creature(0, 30, adventure.camera_x, adventure.camera_y), 0);
  EXPECT_EQ(player.experience, 5);
  EXPECT_EQ(pages(), (std::vector<std::string>{"スライムはたおれた", "５のけいけんちをてにいれた"}));
  EXPECT_EQ(damage_creature(0, 30, adventure.camera_x, adventure.camera_y),
            0);  // already fallen: no second fall
  EXPECT_EQ(pages().size(), 2u);

  // In a room: everyone in the same region; in a corridor: the eight cells around the cat.
  in_room.hp = 100;
  far.hp = 100;
  damage_area(15, 15, 20, adventure.camera_x, adventure.camera_y);
  EXPECT_GE(in_room.hp, 100 - 41);
  EXPECT_LE(in_room.hp, 100 - 21);
  EXPECT_EQ(far.hp, 100);
  put_cat(24, 15);
  damage_area(24, 15, 1, adventure.camera_x, adventure.camera_y);
  EXPECT_LT(far.hp, 100);
  EXPECT_LE(in_room.hp, 100 - 21);

  Creature& door = put_special(2, MONSTER_DOOR, 18, 18);
  damage_creature(2, door.hp, adventure.camera_x, adventure.camera_y);
  EXPECT_EQ(adventure_outcome.won, 1);
}

TEST_F(Harm, DamageNumbersTakeTheFirstFreeEntry) {
  add_damage_number(12, 15, 15, 45, 45, 64);
  const DamageNumber& n = dungeon_view.damage_numbers[0];
  EXPECT_EQ(n.value, 12);
  EXPECT_EQ(n.age, 0);
  EXPECT_EQ(n.width, 32);
  EXPECT_EQ(n.screen_x, 312 - 16);
  EXPECT_EQ(n.screen_y, 246 - 64);
  add_damage_number(3, 16, 14, 45, 45, 48);
  EXPECT_EQ(dungeon_view.damage_numbers[1].screen_x, 48 + 312 - 8);
  EXPECT_EQ(dungeon_view.damage_numbers[1].screen_y, -36 + 246 - 48);
  // With every entry in use one of them is overwritten.
  for (int i = 2; i < DAMAGE_NUMBERS; ++i) add_damage_number(1, 0, 0, 0, 0, 0);
  const uint64_t before = random_draw_count();
  add_damage_number(77, 0, 0, 0, 0, 0);
  EXPECT_EQ(random_draw_count(), before + 1);
  clear_damage_numbers();
  for (const DamageNumber& d : dungeon_view.damage_numbers) EXPECT_EQ(d.age, 999);
}

}  // namespace
