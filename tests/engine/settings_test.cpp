// settings.ini: read and written back with the player's own lines kept; a damaged file gives the
// defaults and stays as it is until a setting changes; only what the player changed is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/settings.h"

namespace fs = std::filesystem;
using platform::Preferences;

namespace {

// A file that is missing or cannot be opened reads as an empty string.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SettingsText, RoundTripKeepsCommentsAndUnknownKeys) {
  // Mixes the awkward cases: an unknown key, spaces around a setting, a Windows line end, a
  // setting that is commented out and a last line without a newline.
  const std::string text =
      "# my settings\n"
      "[porutika]\n"
      "scale = 3\n"
      "future_option = something\n"
      "  mute=yes  \r\n"
      "; music_volume = 10\n"
      "effect_volume = 40";
  SettingsFile file;
  std::string reason;
  ASSERT_TRUE(parse_settings(text, file, reason)) << reason;
  // Fullscreen is absent and the music volume is only in a comment, so both keep their defaults,
  // false and 100.
  EXPECT_EQ(file.values, (Preferences{3, false, 100, 40, true}));

  Preferences changed = file.values;
  changed.music_volume = 70;
  changed.mute = false;
  // Known keys are rewritten where they stand, in the form "key = value", so the mute line loses
  // its spaces and its carriage return. Keys without a line are added at the end, fullscreen too
  // although it still has its default. The commented music_volume does not count as a line for
  // that key, so it stays and a real one is added.
  EXPECT_EQ(settings_text(file, changed),
            "# my settings\n"
            "[porutika]\n"
            "scale = 3\n"
            "future_option = something\n"
            "mute = no\n"
            "; music_volume = 10\n"
            "effect_volume = 40\n"
            "fullscreen = no\n"
            "music_volume = 70\n");

  SettingsFile again;
  ASSERT_TRUE(parse_settings(settings_text(file, changed), again, reason)) << reason;
  EXPECT_EQ(again.values, changed);
}

TEST(SettingsText, ANewFileExplainsItsKeys) {
  const std::string text = settings_text(SettingsFile{}, Preferences{2, true, 50, 60, false});
  EXPECT_EQ(text.substr(0, 1), "#");
  SettingsFile file;
  std::string reason;
  ASSERT_TRUE(parse_settings(text, file, reason)) << reason;
  EXPECT_EQ(file.values, (Preferences{2, true, 50, 60, false}));
  // The mark is three bytes in front of the first key; unless it is skipped, the key would not be
  // recognised as "scale".
  EXPECT_TRUE(parse_settings("\xEF\xBB\xBFscale = 2\n", file, reason)) << "an editor's byte-order mark";
  EXPECT_EQ(file.values.scale, 2);
}

TEST(SettingsText, DamagedTextGivesTheDefaults) {
  // One bad line refuses the whole text: in the first case the valid "scale = 2" before it is
  // dropped as well. The reason gives the line, counted from 1, and quotes a value that is out of
  // range or malformed.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"scale = 2\nthis is not a setting\n", "line 2: not \"key = value\""},
      {"scale = 17\n", "line 1: \"17\" is no value for scale"},
      {"music_volume = -1\n", "line 1: \"-1\" is no value for music_volume"},
      {"effect_volume = 50%\n", "line 1: \"50%\" is no value for effect_volume"},
      {"fullscreen = maybe\n", "line 1: \"maybe\" is no value for fullscreen"},
      {"mute =\n", "line 1: \"\" is no value for mute"},
      {"= 3\n", "line 1: not \"key = value\""},
      {"two words = 3\n", "line 1: not \"key = value\""},
      {"[porutika\n", "line 1: a section name without its ]"},
      {"scale = 2\n\x01\x02\x03", "line 2: a control character"},
  };
  for (const auto& c : cases) {
    SettingsFile file;
    // Set to something other than the default, so the test fails if parsing merely leaves the old
    // values in place.
    file.values.scale = 9;
    std::string reason;
    EXPECT_FALSE(parse_settings(c.text, file, reason)) << c.text;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(file.values, Preferences{}) << c.text;
    EXPECT_TRUE(file.lines.empty());
  }
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The folder is removed but not created, because some tests need to start without one; write()
  // makes it when a file is wanted.
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("settings_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "settings.ini"; }
  void write(const std::string& text) {
    fs::create_directories(dir_);
    std::ofstream(file(), std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(SettingsFileTest, ADamagedFileIsLeftAloneUntilASettingChanges) {
  const std::string damaged = "scale = 2\ngarbage\n";
  write(damaged);
  testing::internal::CaptureStderr();
  load_settings(dir_.string());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("settings.ini is damaged (line 2: not \"key = value\")"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(loaded_settings(), Preferences{});

  // start_following_settings takes the values to compare against, and follow_settings writes only
  // when the values it is given differ from them. Here they are equal, so the damaged file must
  // stay byte for byte.
  Preferences shown;
  start_following_settings(shown);
  follow_settings(shown);
  EXPECT_EQ(read_all(file()), damaged) << "nothing changed, nothing written";

  shown.mute = true;
  follow_settings(shown);
  load_settings(dir_.string());
  // Only the mute is set: the "scale = 2" of the damaged file is not rescued, so scale is back at
  // 0.
  EXPECT_EQ(loaded_settings(), (Preferences{0, false, 100, 100, true}));
}

TEST_F(SettingsFileTest, OnlyWhatThePlayerChangedIsWritten) {
  write("scale = 2\nmusic_volume = 80\n# keep me\n");
  load_settings(dir_.string());
  ASSERT_EQ(loaded_settings(), (Preferences{2, false, 80, 100, false}));

  // This run was started with --scale 4 --fullscreen; the player then lowers the effects.
  Preferences shown{4, true, 80, 100, false};
  // The comparison starts from the values in use, not from those in the file. Scale 4 and full
  // screen therefore count as unchanged, and the file keeps its scale of 2 while the effects go
  // from 100 to 90.
  start_following_settings(shown);
  shown.effect_volume = 90;
  follow_settings(shown);
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), (Preferences{2, false, 80, 90, false}));
  EXPECT_NE(read_all(file()).find("# keep me\n"), std::string::npos);

  // Leaving full screen is a change of its own and is remembered.
  start_following_settings(shown);
  shown.fullscreen = false;
  // Measured against the new starting point this is a change from 4 to 3, so it now replaces the 2
  // in the file.
  shown.scale = 3;
  follow_settings(shown);
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), (Preferences{3, false, 80, 90, false}));
}

TEST_F(SettingsFileTest, NoFolderNoFileAndAnOversizedOne) {
  // An empty folder name means there is nowhere to save: even with three values changed, nothing
  // is created.
  load_settings("");
  start_following_settings({});
  follow_settings(Preferences{0, false, 10, 10, true});
  EXPECT_FALSE(fs::exists(dir_));

  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), Preferences{});
  EXPECT_FALSE(fs::exists(file())) << "reading makes no file";

  // A line of "#" alone would be a valid comment, so only its size of 70 KiB can be the reason for
  // refusing it.
  write(std::string(70 * 1024, '#'));
  testing::internal::CaptureStderr();
  load_settings(dir_.string());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
  EXPECT_EQ(loaded_settings(), Preferences{});
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeIsSaidOnceAndThePlayGoesOn) {
  write("scale = 2\n");
  // The path leads through a regular file, so creating the folder fails whatever rights the test
  // runs with.
  const std::string inside_a_file = file().string() + "/porutika";
  load_settings(inside_a_file);
  start_following_settings({});
  testing::internal::CaptureStderr();
  // Both calls bring a new change and fail to write it, yet only one line may appear on stderr.
  follow_settings(Preferences{0, false, 90, 90, false});
  follow_settings(Preferences{0, false, 80, 80, false});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("cannot write " + inside_a_file + "/settings.ini"), std::string::npos) << said;
  EXPECT_EQ(read_all(file()), "scale = 2\n");
}

}  // namespace
