// Whole headless runs of the game started with --start: the scripted keys walk the cat to the
// stairs of the floor she starts on and down to the next floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <queue>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The integers of the array that follows "key": in a dump.
std::vector<int> int_array(const std::string& json, const std::string& key) {
  std::vector<int> out;
  size_t at = json.find("\"" + key + "\":[");
  if (at == std::string::npos) return out;
  at = json.find('[', at) + 1;
  while (at < json.size() && json[at] != ']') {
    size_t end;
    out.push_back(std::stoi(json.substr(at), &end));
    at += end;
    if (json[at] == ',') ++at;
  }
  return out;
}

// The first integer member "key": after `from`.
int int_member(const std::string& json, const std::string& key, size_t from = 0) {
  const size_t at = json.find("\"" + key + "\":", from);
  return at == std::string::npos ? -999 : std::stoi(json.substr(json.find(':', at) + 1));
}

class ScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack yet";
    dir = fs::path(::testing::TempDir()) / ("scripted_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int run(const std::string& options) {
    const std::string cmd = std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR +
                            " --save-dir " + (dir / "save").string() + " " + options + " >" +
                            (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string dump_at(const std::string& start, int frame, const std::string& keys = "0 -\n") {
    std::ofstream(dir / "keys.txt") << keys;
    const fs::path out = dir / "dump.json";
    EXPECT_EQ(run("--start " + start + " --seed 5 --frames " + std::to_string(frame + 1) +
                  " --input " + (dir / "keys.txt").string() + " --dump " + std::to_string(frame) +
                  ":" + out.string()),
              0)
        << slurp(dir / "out.txt");
    return slurp(out);
  }
  fs::path dir;
};

// Orthogonal steps from the start to the stairs over floor cells, as key names.
std::vector<std::string> path_to_stairs(const std::vector<int>& terrain,
                                        const std::vector<int>& objects, int sx, int sy) {
  std::vector<int> from(2500, -1);
  std::queue<int> q;
  q.push(sx + 50 * sy);
  from[sx + 50 * sy] = sx + 50 * sy;
  int goal = -1;
  while (!q.empty() && goal < 0) {
    const int c = q.front();
    q.pop();
    if ((objects[c] & 63) == 2) goal = c;
    const int cx = c % 50, cy = c / 50;
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& s : d) {
      const int nx = cx + s[0], ny = cy + s[1], n = nx + 50 * ny;
      if (nx < 0 || ny < 0 || nx >= 50 || ny >= 50 || from[n] >= 0 || (terrain[n] & 31) == 0) continue;
      // Other items, money and traps would stop the walk with a message or a screen.
      if ((objects[n] & 63) > 2) continue;
      from[n] = c;
      q.push(n);
    }
  }
  std::vector<std::string> keys;
  for (int c = goal; c >= 0 && c != from[c]; c = from[c]) {
    const int p = from[c];
    keys.insert(keys.begin(), c == p + 1 ? "Right" : c == p - 1 ? "Left" : c == p + 50 ? "Down" : "Up");
  }
  return keys;
}

TEST_F(ScriptedRun, StartPutsTheCatOnTheFloorAsANewAdventure) {
  const std::string d = dump_at("1:7", 0);
  const size_t player = d.find("\"player\":");
  EXPECT_EQ(int_member(d, "floor", player), 7);
  EXPECT_EQ(int_member(d, "dungeon", player), 1);
  EXPECT_EQ(int_member(d, "book_index", player), 0);
  EXPECT_EQ(int_member(d, "hp", player), int_member(d, "max_hp", player));
  EXPECT_EQ(int_member(d, "play_state"), 1);  // the floor banner
  EXPECT_NE(d.find("\"banner\":\"とーてむやま７かい\""), std::string::npos);
  EXPECT_EQ(run("--start 3:1 --frames 1"), 2);
  EXPECT_EQ(run("--start 0:0 --frames 1"), 2);
  EXPECT_EQ(run("--start 0:2147483647 --frames 1"), 2);
}

TEST_F(ScriptedRun, WalkingHeldKeysToTheStairsAndDescending) {
  const std::string d0 = dump_at("0:1", 0);
  const size_t player = d0.find("\"player\":");
  const auto path = path_to_stairs(int_array(d0, "terrain"), int_array(d0, "objects"),
                                   int_member(d0, "x", player), int_member(d0, "y", player));
  ASSERT_FALSE(path.empty());

  // After the banner, one turn (three frames) per step; monsters may cost extra frames, so each
  // key is held for its three frames and then released until the next turn could begin.
  std::string keys = "0 -\n";
  int f = 40;
  for (const std::string& k : path) {
    keys += std::to_string(f) + " " + k + "\n" + std::to_string(f + 3) + " -\n";
    f += 8;
  }
  keys += std::to_string(f + 10) + " Z\n" + std::to_string(f + 11) + " -\n";
  const std::string d1 = dump_at("0:1", f + 120, keys);
  const size_t p1 = d1.find("\"player\":");
  EXPECT_EQ(int_member(d1, "floor", p1), 2) << keys;
  EXPECT_NE(d1.find("\"banner\":\"ひなのダンジョン０２かい\""), std::string::npos);
  EXPECT_EQ(int_member(d1, "step_frame"), 0);
}

}  // namespace
