/*
 * Checks the JSON a generated floor and the game state are printed as, both in this process and by
 * running the game itself. Printing a floor also builds it in the shared game state, which the
 * dump test then alters and reads back. The tests of the program merge its error output with its
 * normal output, so one string shows both what it printed and why it refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "base/random.h"
#include "devtools/print_floor.h"
#include "devtools/state_dump.h"
#include "fresh_records.h"
#include "item_tables_fixture.h"
#include "state/play_turn.h"

namespace {

// The status is what pclose returns, a wait status and not the bare exit code, so callers should
// only compare it with zero.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  status = pclose(p);
  return out;
}

// The search resumes one character after each match, so overlapping matches count: \"aa\" is found
// twice in \"aaa\".
size_t count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(FloorCatalog, ReproducibleFromTheSeedAlone) {
  ASSERT_EQ(fixture::install(), "");
  std::string a = print_floor_json(1, 12, 42);
  // Disturbs the shared generator between two equal requests; they match only if printing a floor
  // seeds the generator itself.
  seed_random(777);  // whatever ran before does not matter
  next_random();
  EXPECT_EQ(print_floor_json(1, 12, 42), a);
  EXPECT_NE(print_floor_json(1, 12, 43), a);
  // Searching backwards from position 0 can match nowhere but at the very start, so this is a
  // prefix test.
  EXPECT_EQ(a.rfind("{\"terrain\":[", 0), 0u);
  EXPECT_EQ(count(a, "\"name\":"), 40u);
  EXPECT_NE(a.find("\"name\":\"とろろ\""), std::string::npos);
  EXPECT_NE(a.find("\"start\":["), std::string::npos);
}

TEST(FloorCatalog, ParsesOnlyGoodRequests) {
  // The last floors are 10, 21 and 31 for dungeons 0, 1 and 2, and the refused requests include
  // the number just after each. The longest number doesn't fit an int, so it must be refused and
  // not wrapped round.
  EXPECT_TRUE(parse_floor_request("0:1"));
  EXPECT_EQ(parse_floor_request("2:31")->floor, 31);
  EXPECT_EQ(parse_floor_request("0:10")->floor, 10);
  EXPECT_EQ(parse_floor_request("1:21")->floor, 21);
  // Each dungeon's floors end at its last one; a floor number past it is a mistake.
  for (const char* bad : {"3:1", "0:0", "-1:2", "1", "1:", ":4", "1:2x", "a:b", "", "0:11", "1:22",
                          "2:32", "0:2147483647", "2:99999999999"})
    EXPECT_FALSE(parse_floor_request(bad)) << bad;
}

TEST(StateDump, HoldsTheAdventureThenThePlayTaskThenTheScreen) {
  fixture::reset_records();
  ASSERT_EQ(fixture::install(), "");
  print_floor_json(2, 5, 3);
  player.bag[0] = {21, 0, 1, 0};
  play_turn.play_state = PLAY_DESCEND;
  std::string d = dump_state_json();
  // Each record's block in turn: the adventure's members, the play task's, the screen.
  size_t at = 0;
  for (const char* key : {"{\"player\":{\"hp\":", "\"bag\":[{\"kind\":21,\"modifier\":0,\"identified\":1,\"equipped\":0}",
                          "\"pot_contents\":[", "\"floor_item\":{", "\"dungeon\":2}", "\"creatures\":[",
                          "\"terrain\":[", "\"objects\":[", "\"camera_x\":", "\"floor_lit\":",
                          "\"play_state\":7,", "\"yes_no_cursor\":", "\"in_play\":false}"}) {
    // Each search starts where the last key was found, so a key that exists but comes too early in
    // the dump fails as well.
    at = d.find(key, at);
    ASSERT_NE(at, std::string::npos) << key;
  }
}

// Covers a quote, a backslash, a newline and a control character without a short escape, and that
// commas go between values but not after an opening bracket.
TEST(JsonWriterText, EscapesStrings) {
  JsonWriter w;
  w.begin_array().value("a\"b\\c\n\x01").value(-5).value(true).begin_object().end_object().end_array();
  EXPECT_EQ(w.text(), "[\"a\\\"b\\\\c\\n\\u0001\",-5,true,{}]");
}

TEST(FloorCatalog, TheProgramPrintsAFloorAndRefusesABadPack) {
  if (!std::filesystem::exists(std::string(PK_PACK_DIR) + "/item.dat")) GTEST_SKIP() << "no pack yet";
  const std::string game = std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR;
  int status = 0;
  std::string out = run(game + " --print-floor 2:31 --seed 9", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.rfind("{\"terrain\":[", 0), 0u) << out.substr(0, 200);
  EXPECT_NE(out.find("らすぼす"), std::string::npos);

  // A copy of the pack with a roll table claiming more tiers than it holds.
  auto dir = std::filesystem::temp_directory_path() / ("porutika_bad_pack_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(PK_PACK_DIR, dir, std::filesystem::copy_options::recursive);
  // Opening the stream truncates the copied table, so these few bytes become its whole content
  // while the rest of the pack stays valid.
  std::ofstream(dir / "itemexis.dat") << "08 7F 01 02";
  out = run(std::string(PK_GAME_BINARY) + " --headless --data " + dir.string() + " --print-floor 0:1", status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("itemexis.dat"), std::string::npos) << out;
  // One newline in the merged output means the refusal is a single line, with no part of a floor
  // printed before it.
  EXPECT_EQ(count(out, "\n"), 1u) << out;
  std::filesystem::remove_all(dir);
}

}  // namespace
