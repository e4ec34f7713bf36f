// Fixed checksums of floors and of short seeded runs. The generator, population and rule tests
// check properties; these catch any change to the order or number of random draws, which keeps
// the properties but makes a different game from the same seed. When a change is meant to alter
// the draws, say so in its commit and take the new values from the failure messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "devtools/print_floor.h"
#include "fresh_records.h"
#include "item_tables_fixture.h"
#include "monkey_input.h"
#include "soak_game_run.h"

namespace {

uint64_t fnv1a(const std::string& text) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string hex(uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

struct FloorCase {
  int dungeon, floor;
  uint32_t seed;
  uint64_t checksum;  // of the floor's catalog: terrain, objects, start cell and creature slots
};

// Every dungeon, shallow and deep floors, the goal floors, the shop floors and the arena.
const FloorCase floor_cases[] = {
    {0, 1, 1, 0xe789562c4b4fac12ull},
    {0, 1, 2, 0xbee91ecd8836d61cull},
    {0, 5, 7, 0x326e023047db4104ull},
    {0, 9, 3, 0x79adfa2253794081ull},
    {0, 10, 4, 0x0e200c537ac4ccafull},
    {1, 1, 5, 0x25e1f4e5cf10f0deull},
    {1, 7, 6, 0x85f2cba18e1fde05ull},
    {1, 14, 8, 0x8efb28682b8d241bull},
    {1, 20, 9, 0x295d286e96e8913dull},
    {1, 21, 10, 0x8f07d7cf537e5305ull},
    {2, 1, 11, 0xca2b06d1375ccc87ull},
    {2, 10, 12, 0x4a0bd88d0801def7ull},
    {2, 16, 13, 0xf4b546b2ca0acf6eull},
    {2, 25, 14, 0xea965411eb6dc7e6ull},
    {2, 30, 15, 0x4af784fdd37185f9ull},
    {2, 31, 16, 0xd640fcebdd809d2aull},
    {2, 31, 17, 0x97269c3031a05e33ull},
    {2, 3, 123456789, 0x8c1bc685c893eb66ull},
};

TEST(FidelityChecksum, FloorsOfEveryDungeon) {
  fixture::reset_records();  // a floor is printed for a new adventure, without a partner to carry
  ASSERT_EQ(fixture::install(), "");
  for (const FloorCase& c : floor_cases) {
    const uint64_t got = fnv1a(print_floor_json(c.dungeon, c.floor, c.seed));
    EXPECT_EQ(hex(got), hex(c.checksum)) << "dungeon " << c.dungeon << " floor " << c.floor << " seed " << c.seed;
  }
}

struct RunCase {
  const char* start;
  int seed;
  uint32_t keys_seed;
  uint64_t frames;
  uint64_t checksum;  // of the state dump after the last frame
};

const RunCase run_cases[] = {
    {"0:1", 4, 8, 1200, 0xf69defb1b7fdbf31ull},
    {"1:4", 5, 9, 1200, 0x4f48e75a18d0d58full},
    {"2:25", 4, 8, 1500, 0xb66fc4d07501ce4eull},
};

TEST(FidelityChecksum, SeededRunsInEveryDungeon) {
  if (!soak::fs::exists(soak::fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
  for (const RunCase& c : run_cases) {
    MonkeyOptions keys;
    keys.seed = c.keys_seed;
    keys.frames = c.frames;
    soak::GameRun run(std::string("fidelity_") + c.start[0]);
    const std::string options = std::string("--start ") + c.start + " --seed " + std::to_string(c.seed) +
                                " --frames " + std::to_string(c.frames + 1) + " --input " +
                                run.write("keys.txt", monkey_script(keys));
    ASSERT_EQ(run.run(options, {c.frames}), 0) << run.output();
    const std::string dump = soak::slurp(run.dump_file(c.frames));
    ASSERT_FALSE(dump.empty()) << c.start;
    EXPECT_EQ(hex(fnv1a(dump)), hex(c.checksum)) << "run from " << c.start;
  }
}

}  // namespace
