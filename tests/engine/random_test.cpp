/*
 * Pins the random sequence after seeding with 1, telling entries of the sine table, and the
 * Shift_JIS conversion of a short text in both directions.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "base/sine.h"
#include "gfx/sjis.h"

TEST(Random, SeededWithOneGivesTheWellKnownSequence) {
  seed_random(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int e : expected) EXPECT_EQ(next_random(), e);
  EXPECT_EQ(random_draw_count(), 5u);
}

TEST(Sine, TellingValues) {
  fill_sine_table();
  // A circle has 400 steps and an amplitude of 100, with fractions cut off towards zero: entry 10
  // is 100 * sin(9°) = 15.64, stored as 15, and entry 201 is -1.57, stored as -1.
  const std::pair<int, int> cases[] = {{0, 0},    {1, 1},     {10, 15},   {50, 70},
                                       {100, 100}, {150, 70}, {200, 0},   {201, -1},
                                       {250, -70}, {300, -100}, {399, -1}};
  for (auto [i, v] : cases) EXPECT_EQ(sine_table[i], v) << "entry " << i;
  EXPECT_EQ(sine_at(-1), sine_table[399]);
  EXPECT_EQ(sine_at(400 + 50), 70);
}

TEST(Sjis, RoundTripsKanaAndFullWidth) {
  std::string s = to_sjis("ひっとすぺーす０９！");
  EXPECT_EQ(s.size(), 20u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x82);
  EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xD0);
  EXPECT_EQ(from_sjis(s), "ひっとすぺーす０９！");
  EXPECT_STREQ(sj("ー"), "\x81\x5B");
}
