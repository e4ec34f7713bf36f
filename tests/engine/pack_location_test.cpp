// The pack is found wherever the game is run from: the build tree, an installed prefix, a folder
// named by the player; and a missing one is reported with every place looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "app/pack_location.h"

namespace fs = std::filesystem;

namespace {

// Every test gets an empty folder tree named by process id, so test programs running side by side
// do not disturb each other. It is cleared before use as well, in case an earlier run with the
// same id left files behind.
class PackLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("pack_location_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string make_pack(const std::string& relative) {
    const fs::path dir = root_ / relative;
    fs::create_directories(dir);
    // One byte in each file is enough for the search to accept the folder, so the tests need no
    // real assets.
    for (const char* name : {"fonts.bmp", "custom.dat"}) std::ofstream(dir / name) << "x";
    // Normalised so that the text can be compared directly with the path the search returns.
    return dir.lexically_normal().string();
  }
  std::string dir(const std::string& relative) {
    fs::create_directories(root_ / relative);
    return (root_ / relative).lexically_normal().string();
  }

  fs::path root_;
};

TEST_F(PackLocationTest, FindsThePackInEachLayout) {
  const std::string build_pack = make_pack("build/pack");
  const std::string installed = make_pack("usr/share/porutika");
  const std::string local = make_pack("local/share/porutika");
  const std::string own = make_pack("own");
  const std::string build_bin = dir("build"), usr_bin = dir("usr/bin"), opt_bin = dir("opt/bin");
  // Three entries: a folder that does not exist, a relative path, and the good one with a trailing
  // slash. The search has to get past the first two and join the third without doubling the slash.
  const std::string xdg = root_.string() + "/nothing:relative/share:" + root_.string() + "/local/share/";
  struct Case {
    const char* layout;
    PackSearch search;
    std::string found;
  };
  // The search fields are, in order, the --data folder, PORUTIKA_DATA, the program's folder and
  // XDG_DATA_DIRS. The second case could also be met by the local pack in the XDG list, so it
  // shows that the program's own prefix comes first.
  const Case cases[] = {
      {"the build tree", {{}, {}, build_bin, {}}, build_pack},
      {"an installed prefix", {{}, {}, usr_bin, xdg}, installed},
      {"a program without its pack, found through XDG_DATA_DIRS", {{}, {}, opt_bin, xdg}, local},
      {"PORUTIKA_DATA before the program's own", {{}, own, build_bin, {}}, own},
      {"--data before PORUTIKA_DATA", {own, build_pack, usr_bin, {}}, own},
      {"an empty PORUTIKA_DATA counts as unset", {{}, std::string(), build_bin, {}}, build_pack},
  };
  for (const auto& c : cases) {
    const PackLocation where = find_pack(c.search, holds_pack);
    // ASSERT and not EXPECT, because the next line dereferences where.dir.
    ASSERT_TRUE(where.dir) << c.layout << ": " << missing_pack_message(where);
    EXPECT_EQ(*where.dir, c.found) << c.layout;
  }
}

TEST_F(PackLocationTest, AMissingPackNamesEveryPlaceTriedOnce) {
  const std::string bin = dir("usr/bin");
  const std::string usr_share = root_.string() + "/usr/share";
  // The relative entry is left out, and usr_share with and without its slash is one place. That
  // place is also ../share/porutika seen from usr/bin, so three candidates shrink to one.
  const PackLocation where = find_pack({{}, {}, bin, "relative:" + usr_share + ":" + usr_share + "/"}, holds_pack);
  EXPECT_FALSE(where.dir);
  const std::vector<std::string> tried = {bin + "/pack", usr_share + "/porutika"};
  EXPECT_EQ(where.tried, tried) << "../share/porutika and the XDG folder are the same place";
  EXPECT_EQ(missing_pack_message(where),
            "no asset pack (fonts.bmp, custom.dat) found; looked in " + tried[0] + ", " + tried[1] +
                " (give one with --data DIR or PORUTIKA_DATA)");

  // With no program folder and XDG_DATA_DIRS unset, the standard folders are looked at.
  EXPECT_EQ(find_pack({}, [](const std::string&) { return false; }).tried,
            (std::vector<std::string>{"/usr/local/share/porutika", "/usr/share/porutika"}));
}

TEST_F(PackLocationTest, AFolderThePlayerNamedIsNotPassedOver) {
  const std::string build_pack = make_pack("build/pack");
  const std::string empty = dir("empty");
  // A good pack lies in build/pack, yet a named folder without a pack ends the search: tried holds
  // that folder alone, whether it came from --data or PORUTIKA_DATA.
  for (const PackSearch& s : {PackSearch{empty, {}, dir("build"), {}}, PackSearch{{}, empty, dir("build"), {}}}) {
    const PackLocation where = find_pack(s, holds_pack);
    EXPECT_FALSE(where.dir);
    EXPECT_EQ(where.tried, std::vector<std::string>{empty});
  }
}

TEST_F(PackLocationTest, TheGameWithoutAPackSaysWhereItLookedInOneLineAndExitsWithOne) {
  // A copy of the program in a folder of its own has no pack beside it.
  const fs::path game = root_ / "bin" / "porutika";
  fs::create_directories(game.parent_path());
  fs::copy_file(PK_GAME_BINARY, game);
  const fs::path said = root_ / "said.txt";
  // PORUTIKA_DATA is removed and XDG_DATA_DIRS points at a folder that does not exist, so a pack
  // installed on the test machine cannot be found by accident. Error output goes to a file to be
  // read back.
  const std::string cmd = "env -u PORUTIKA_DATA XDG_DATA_DIRS=" + root_.string() + "/none " + game.string() +
                          " --headless --frames 1 --save-dir " + (root_ / "save").string() + " 2>" + said.string();
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status; WEXITSTATUS has a meaning only once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(said);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("looked in " + (root_ / "bin" / "pack").string() + ", " + (root_ / "share" / "porutika").string() +
                      ", " + root_.string() + "/none/porutika (give one"),
            std::string::npos)
      << text;
}

}  // namespace
