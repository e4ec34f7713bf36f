// Random but plausible play in all three dungeons: the game must not crash, and the dungeon's
// bookkeeping must hold after every sampled frame (the occupant marks agree with the player and
// the creature table, the counters stay in their ranges).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monkey_input.h"
#include "play/play_task.h"
#include "soak_game_run.h"
#include "state/play_turn.h"

namespace {

using soak::Json;

// Width and height of the map. The dump lists cells row by row, so cell (x, y) is number x + 50 *
// y.
constexpr int MAP = 50;

// Everything wrong with one dumped dungeon frame, one line each.
std::vector<std::string> broken_rules(const Json& d) {
  // Broken rules are collected instead of stopping at the first, so that a failure can tell how
  // many there were.
  std::vector<std::string> out;
  auto expect = [&out](bool ok, const std::string& what) {
    if (!ok) out.push_back(what);
  };
  const Json& p = d["player"];
  const Json& terrain = d["terrain"];
  const Json& creatures = d["creatures"];
  // The lookups below index all 2500 cells and 40 creatures, so a dump of another size ends the
  // check here.
  if (terrain.items.size() != MAP * MAP || creatures.items.size() != 40) {
    out.push_back("grid or creature table missing");
    return out;
  }
  // A cell's low five bits are its region, 0 being rock, and the bits from 8 up are its occupant:
  // 0 for nobody, 1 for the player, k + 2 for creature k. A cell of 1281 is 5 * 256 + 1, so
  // creature 3 stands in region 1.
  auto cell = [&](int64_t x, int64_t y) { return terrain[static_cast<size_t>(x + MAP * y)].num(); };
  auto inside = [](int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < MAP && y < MAP; };

  const int64_t hp = p["hp"].num(), max_hp = p["max_hp"].num();
  expect(max_hp > 0 && hp >= 0 && hp <= max_hp, "player hp " + std::to_string(hp) + " of " + std::to_string(max_hp));
  expect(p["fullness"].num() >= 0 && p["fullness"].num() <= p["max_fullness"].num(),
         "fullness " + std::to_string(p["fullness"].num()));
  expect(p["level"].num() >= 1 && p["money"].num() >= 0, "level or money");
  const int64_t px = p["x"].num(), py = p["y"].num();
  // After a pit fall the cat is off the map (-1, -1) until the next floor is built.
  const bool fallen = px == -1 && py == -1 && d["play_state"].num() == static_cast<int>(PLAY_DESCEND);
  // Coordinates of -1 in any other play state count as an error. Returning here also keeps the
  // cell lookups below inside the grid.
  if (!fallen && !inside(px, py)) {
    out.push_back("player off the map");
    return out;
  }
  if (!fallen) {
    expect((cell(px, py) & 31) != 0, "player stands in rock");
    expect((cell(px, py) >> 8) == 1, "player's cell has occupant " + std::to_string(cell(px, py) >> 8));
  }

  for (size_t k = 0; k < 40; ++k) {
    const Json& c = creatures[k];
    const int64_t x = c["x"].num(), y = c["y"].num();
    // An x of -1 marks a slot with no creature on the map; any other position outside the grid is
    // reported.
    if (x == -1) continue;
    const std::string who = "creature " + std::to_string(k) + " (" + c["name"].text + ")";
    if (!inside(x, y)) {
      out.push_back(who + " off the map");
      continue;
    }
    expect((cell(x, y) & 31) != 0, who + " stands in rock");
    expect((cell(x, y) >> 8) == static_cast<int64_t>(k) + 2,
           who + " at " + std::to_string(x) + "," + std::to_string(y) + " but the cell has occupant " +
               std::to_string(cell(x, y) >> 8));
  }
  // The loop above goes from creatures to cells, this one from cells back to their owners. A
  // creature that moved from (4, 4) to (5, 4) without clearing its old mark passes the first and
  // is caught here. While the cat is falling, her mark must be gone from the grid too.
  for (int64_t y = 0; y < MAP; ++y)
    for (int64_t x = 0; x < MAP; ++x) {
      const int64_t o = cell(x, y) >> 8;
      const std::string at = std::to_string(x) + "," + std::to_string(y);
      if (o == 1) expect(x == px && y == py, "a second player mark at " + at);
      if (o < 2) continue;
      const Json& c = creatures[static_cast<size_t>(o - 2)];
      expect(o <= 41 && c["x"].num() == x && c["y"].num() == y,
             "stale occupant " + std::to_string(o) + " at " + at);
    }

  int filled = 0;
  for (const Json& item : p["bag"].items) {
    filled += item["kind"].num() != 0;
    expect(item["kind"].num() >= 0 && item["kind"].num() < 64, "bag kind out of range");
  }
  expect(p["bag"].items.size() == 16 && filled <= 16, "bag size");
  // A turn takes three frames, so the step runs from 0 to 2.
  expect(d["step_frame"].num() >= 0 && d["step_frame"].num() <= 2, "step_frame");
  expect(d["turn_counter"].num() >= 0 && d["turn_counter"].num() < 360, "turn_counter");
  expect(d["play_state"].num() >= 0 && d["play_state"].num() <= 51, "play_state");
  return out;
}

// The start is dungeon:floor as --start takes it. The seed also names the run, so two cases with
// the same seed would share a name.
struct SoakCase {
  const char* start;
  int seed;
};

// What ctest shows beside the case's name (without it, the case's raw bytes).
void PrintTo(const SoakCase& c, std::ostream* os) { *os << "start " << c.start << " seed " << c.seed; }

// Each dungeon is entered once on a shallower and once on a deeper floor.
const SoakCase soak_cases[] = {
    {"0:1", 1}, {"0:9", 2}, {"1:3", 3}, {"1:14", 4}, {"2:6", 5}, {"2:25", 6},
};

class Soak : public ::testing::TestWithParam<SoakCase> {
 protected:
  void SetUp() override {
    if (!soak::fs::exists(soak::fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
  }
};

// The game runs once to the end with a generated key script and writes its sampled dumps, which
// are checked afterwards in frame order. Both the keys and the game are seeded from the case, so a
// failure can be replayed.
TEST_P(Soak, RandomPlayKeepsTheDungeonConsistent) {
  const SoakCase& c = GetParam();
  constexpr uint64_t frames = 4000;
  MonkeyOptions keys;
  keys.seed = static_cast<uint32_t>(c.seed) * 977u;
  keys.frames = frames;
  soak::GameRun run(std::string("soak_") + std::to_string(c.seed));
  const auto dumps = soak::every(15, frames);
  ASSERT_EQ(run.run("--start " + std::string(c.start) + " --seed " + std::to_string(c.seed) +
                        " --frames " + std::to_string(frames) + " --input " +
                        run.write("keys.txt", monkey_script(keys)),
                    dumps),
            0)
      << run.output();

  int checked = 0;
  for (uint64_t f : dumps) {
    const std::string text = soak::slurp(run.dump_file(f));
    if (text.empty()) break;  // the keys chose the title's quit entry
    Json d;
    ASSERT_TRUE(soak::parse_json(text, d)) << "dump of frame " << f;
    // Frames outside play, such as the title, have no dungeon to check and do not count.
    if (d["in_play"].num() != 1) continue;
    ++checked;
    const auto broken = broken_rules(d);
    ASSERT_TRUE(broken.empty()) << "frame " << f << ": " << broken.front() << " (" << broken.size()
                                << " broken)";
  }
  // Without this, a run that quit early or hardly got into play would pass with nothing checked.
  EXPECT_GT(checked, 20);
}

// GoogleTest allows only letters, digits and underscores in these names, so "0:1" becomes
// dungeon0_1. The name comes from the start alone, so each start may appear only once.
INSTANTIATE_TEST_SUITE_P(Cases, Soak, ::testing::ValuesIn(soak_cases), [](const auto& info) {
  std::string name = std::string("dungeon") + info.param.start;
  name[name.find(':')] = '_';
  return name;
});

}  // namespace
