// settings.ini: read and written back with the player's own lines kept; a line that cannot be used
// is named and the rest counts; only what the player changed is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/settings.h"

namespace fs = std::filesystem;
using platform::Preferences;

namespace {

// Read as binary so that line endings compare byte for byte. A file that is missing gives an empty
// string, not an error.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SettingsText, RoundTripKeepsCommentsAndUnknownKeys) {
  // The text mixes what a player's editor may leave: spaces around a line, a carriage return, a
  // key inside a comment, a key the game does not know, and a last line without a newline.
  const std::string text =
      "# my settings\n"
      "[porutika]\n"
      "scale = 3\n"
      "future_option = something\n"
      "  mute=yes  \r\n"
      "; music_volume = 10\n"
      "effect_volume = 40   # the effects, quieter";
  SettingsFile file;
  std::vector<std::string> problems;
  parse_settings(text, file, problems);
  EXPECT_TRUE(problems.empty());
  // The fields are scale, full screen, music, effects and mute. Music is at its default of 100
  // because its only line is a comment.
  EXPECT_EQ(file.values, (Preferences{3, false, 100, 40, true}));

  Preferences changed = file.values;
  changed.music_volume = 70;
  changed.mute = false;
  changed.effect_volume = 35;
  // A known key's line is rewritten in one form, so the spaces and carriage return around mute go,
  // while a comment after a value keeps its spacing. Keys without a line of their own are added at
  // the end, full screen even at its default; the commented-out music line is not reused.
  EXPECT_EQ(settings_text(file, changed),
            "# my settings\n"
            "[porutika]\n"
            "scale = 3\n"
            "future_option = something\n"
            "mute = no\n"
            "; music_volume = 10\n"
            "effect_volume = 35   # the effects, quieter\n"
            "fullscreen = no\n"
            "music_volume = 70\n");

  SettingsFile again;
  parse_settings(settings_text(file, changed), again, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(again.values, changed);
}

TEST(SettingsText, ANewFileExplainsItsKeys) {
  const std::string text = settings_text(SettingsFile{}, Preferences{2, true, 50, 60, false});
  EXPECT_EQ(text.substr(0, 1), "#");
  EXPECT_EQ(text.find("\nconfirm ="), std::string::npos) << "keys at their defaults are not written";
  SettingsFile file;
  std::vector<std::string> problems;
  parse_settings(text, file, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(file.values, (Preferences{2, true, 50, 60, false}));
  parse_settings("\xEF\xBB\xBFscale = 2\n", file, problems);
  EXPECT_EQ(file.values.scale, 2) << "an editor's byte-order mark";
}

TEST(SettingsText, KeysInAnyCaseAndCommentsAfterValues) {
  SettingsFile file;
  std::vector<std::string> problems;
  // A # or ; ends the value with or without a space before it, and an equals sign inside a comment
  // does not count.
  parse_settings("Scale = 1\nMUTE = Yes ; hush\nMusic_Volume=20;x\nfullscreen = on# big\n"
                 "Effect_volume = 40 # a comment = with an equals sign\n",
                 file, problems);
  // The message is only evaluated when the check fails; front() on an empty list would be
  // undefined.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(file.values, (Preferences{1, true, 20, 40, true}));
  Preferences changed = file.values;
  changed.scale = 2;
  // Only scale changed, yet the line for mute comes back in lower case too: a rewrite puts the
  // usable lines of known keys into the one form.
  const std::string text = settings_text(file, changed);
  EXPECT_NE(text.find("scale = 2\nmute = yes ; hush\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Scale"), std::string::npos) << "one line for the key, not a second one: " << text;
}

TEST(SettingsText, ALineThatCannotBeUsedIsNamedAndTheRestCounts) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"this is not a setting", "line 2: not \"key = value\""},
      {"scale = 17", "line 2: \"17\" is no value for scale"},
      {"effect_volume = -1", "line 2: \"-1\" is no value for effect_volume"},
      {"effect_volume = 50%", "line 2: \"50%\" is no value for effect_volume"},
      {"fullscreen = maybe", "line 2: \"maybe\" is no value for fullscreen"},
      {"mute =", "line 2: \"\" is no value for mute"},
      {"mute = # nothing before the comment", "line 2: \"\" is no value for mute"},
      {"= 3", "line 2: not \"key = value\""},
      {"two words = 3", "line 2: not \"key = value\""},
      {"[porutika", "line 2: a section name without its ]"},
      {"\x01\x02\x03", "line 2: a control character"},
      {"confirm = F1", "line 2: \"F1\" is no value for confirm"},
      {"confirm = NoSuchKey", "line 2: \"NoSuchKey\" is no value for confirm"},
      {"pad_cancel = Back", "line 2: \"Back\" is no value for pad_cancel"},
  };
  for (const auto& c : cases) {
    SettingsFile file;
    std::vector<std::string> problems;
    parse_settings(std::string("scale = 2\n") + c.line + "\nmusic_volume = 30\n", file, problems);
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0], c.problem);
    EXPECT_EQ(file.values, (Preferences{2, false, 30, 100, false})) << c.line;
    EXPECT_EQ(file.bindings, default_bindings()) << c.line;
    EXPECT_EQ(file.lines.size(), 3u) << "every line is kept for the rewrite";
  }
}

TEST(SettingsText, AKnownKeyOnALineWithAControlCharacterIsWrittenSoThatItReadsBack) {
  // Found by the settings fuzzer: the line was refused, then rewritten with its comment's
  // control character kept, and refused again, so the change was lost.
  SettingsFile file;
  std::vector<std::string> problems;
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // seven characters up to the second #, two control bytes, then "=r" make 11.
  parse_settings(std::string_view("mute=##\x01\0=r", 11), file, problems);
  ASSERT_EQ(problems.size(), 1u);
  Preferences changed = file.values;
  changed.mute = true;
  SettingsFile again;
  // The list still holds the complaint from the first parse, so the check below relies on
  // parse_settings starting it afresh.
  parse_settings(settings_text(file, changed), again, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(again.values, changed);
}

TEST(SettingsText, BindingsAreReadAndWrittenByName) {
  SettingsFile file;
  std::vector<std::string> problems;
  // Names are taken in any case, and the order in the line is the order of the slots. The letter A
  // names a key for left but a controller button for pad_cancel.
  parse_settings("confirm = z, SPACE, Enter\npad_cancel = a ; swapped\nleft = A\n", file, problems);
  EXPECT_TRUE(problems.empty());
  using platform::key_code_of;
  using platform::Key;
  EXPECT_EQ(file.bindings.keys[GAME_CONFIRM],
            (std::vector<platform::KeyCode>{key_code_of(Key::Z), key_code_of(Key::Space), key_code_of(Key::Enter)}));
  EXPECT_EQ(file.bindings.keys[GAME_LEFT], std::vector<platform::KeyCode>{4});
  EXPECT_EQ(file.bindings.buttons[GAME_CANCEL], std::vector<platform::PadButton>{platform::PadButton::A});

  Bindings b = file.bindings;
  // Slot 0 is replaced and the other slots stay, hence T before the two shift keys in the text
  // below.
  ASSERT_TRUE(bind_key(b, GAME_MODIFIER, 0, *platform::key_code_by_name("t")));
  const std::string text = settings_text(file, file.values, b);
  EXPECT_NE(text.find("confirm = Z, Space, Enter\n"), std::string::npos) << text;
  EXPECT_NE(text.find("pad_cancel = A ; swapped\n"), std::string::npos) << text;
  EXPECT_NE(text.find("modifier = T, LShift, RShift\n"), std::string::npos) << text;
  SettingsFile again;
  parse_settings(text, again, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(again.bindings, b);
}

// The example in the README, pasted as it stands, is a file the game takes whole.
TEST(SettingsText, TheReadmeExampleIsAGoodFile) {
  std::ifstream in(std::string(PK_SOURCE_DIR) + "/README.md");
  std::string line, example;
  bool in_section = false;
  while (std::getline(in, line)) {
    // A "### " heading does not match "## ", so a subsection does not end the section.
    if (line.rfind("## ", 0) == 0) in_section = line == "## Settings";
    // Four leading spaces mark a code block in Markdown; they are cut off, and the prose of the
    // section is left out.
    if (in_section && line.rfind("    ", 0) == 0) example += line.substr(4) + "\n";
  }
  // Without this check a missing README or a renamed heading would give an empty example, which
  // would pass everything below.
  ASSERT_NE(example.find("music_volume"), std::string::npos) << "no example found in README.md";
  SettingsFile file;
  std::vector<std::string> problems;
  parse_settings(example, file, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // The example has to spell out the defaults, so a changed default needs a change in the README
  // too.
  EXPECT_EQ(file.values, Preferences{});
  EXPECT_EQ(file.bindings, default_bindings());
}

// Gives each test a settings folder of its own. The settings code keeps what it loaded in state
// shared by the whole process, so a test starts with load_settings(), sets the starting point with
// start_following_settings(), and then has changes written by follow_settings().
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. The
    // folder is removed but not made, since some tests need it to be missing.
    dir_ = fs::path(::testing::TempDir()) / ("settings_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "settings.ini"; }
  void write(const std::string& text) {
    fs::create_directories(dir_);
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a test loads it.
    std::ofstream(file(), std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(SettingsFileTest, AFileWithABadLineIsLeftAloneUntilASettingChanges) {
  const std::string with_bad_line = "scale = 2\ngarbage\n";
  write(with_bad_line);
  testing::internal::CaptureStderr();
  load_settings(dir_.string());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("settings.ini: ignoring what cannot be used (line 2: not \"key = value\"); the other lines count"),
            std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(loaded_settings(), (Preferences{2, false, 100, 100, false}));

  // These are the defaults, with scale 0, while the file says 2. Nothing is written all the same,
  // because follow_settings compares with the starting point given on the next line, not with the
  // file.
  Preferences shown;
  start_following_settings(shown);
  follow_settings(shown);
  EXPECT_EQ(read_all(file()), with_bad_line) << "nothing changed, nothing written";

  // Mute is now the one field that differs from the starting point, so it alone goes into the file
  // and scale stays 2.
  shown.mute = true;
  follow_settings(shown);
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), (Preferences{2, false, 100, 100, true}));
  EXPECT_NE(read_all(file()).find("garbage\n"), std::string::npos) << "the bad line stays for the player to mend";
}

TEST_F(SettingsFileTest, OnlyWhatThePlayerChangedIsWritten) {
  write("scale = 2\nmusic_volume = 80\n# keep me\n");
  load_settings(dir_.string());
  ASSERT_EQ(loaded_settings(), (Preferences{2, false, 80, 100, false}));

  // This run was started with --scale 4 --fullscreen; the player then lowers the effects.
  Preferences shown{4, true, 80, 100, false};
  start_following_settings(shown);
  shown.effect_volume = 90;
  // Only the effects moved from the starting point, 100 to 90. Scale 4 and full screen were part
  // of it, so the file keeps scale 2 and no full screen.
  follow_settings(shown);
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), (Preferences{2, false, 80, 90, false}));
  EXPECT_NE(read_all(file()).find("# keep me\n"), std::string::npos);

  // Leaving full screen is a change of its own and is remembered.
  start_following_settings(shown);
  shown.fullscreen = false;
  shown.scale = 3;
  follow_settings(shown);
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), (Preferences{3, false, 80, 90, false}));
}

TEST_F(SettingsFileTest, ReboundKeysAreWrittenAndReadBackAndAFirstStartWritesTheFile) {
  load_settings(dir_.string());
  // The folder does not exist yet, so this call has to make it as well as the file.
  EXPECT_TRUE(first_start_writes_settings());
  EXPECT_FALSE(first_start_writes_settings()) << "only the first start";
  const std::string first = read_all(file());
  EXPECT_NE(first.find("music_volume = 100\n"), std::string::npos) << first;

  Bindings b = loaded_bindings();
  // Binding V to confirm changes two actions: the text expected below has V first in confirm and Z
  // first in modifier.
  ASSERT_TRUE(bind_key(b, GAME_CONFIRM, 0, *platform::key_code_by_name("V")));
  follow_bindings(b);
  EXPECT_NE(read_all(file()).find("\nconfirm = V, Space\nmodifier = Z, LShift, RShift\n"), std::string::npos)
      << read_all(file());
  load_settings(dir_.string());
  EXPECT_EQ(loaded_bindings(), b);
  // The two binding lines were added after the existing text, so the file still begins with all of
  // it.
  EXPECT_EQ(read_all(file()).substr(0, first.size()), first) << "the file's own lines stay as they were";
}

TEST_F(SettingsFileTest, NoFolderNoFileAndAnOversizedOne) {
  // An empty folder name means there is nowhere to save: the changes that follow must not make a
  // folder or a file.
  load_settings("");
  start_following_settings({});
  follow_settings(Preferences{0, false, 10, 10, true});
  EXPECT_FALSE(fs::exists(dir_));

  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings(), Preferences{});
  EXPECT_FALSE(fs::exists(file())) << "reading makes no file";

  // 71680 bytes of # would be a harmless comment line, so only the size can be the reason for
  // refusing it.
  write(std::string(70 * 1024, '#'));
  testing::internal::CaptureStderr();
  load_settings(dir_.string());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
  EXPECT_EQ(loaded_settings(), Preferences{});
}

TEST_F(SettingsFileTest, ALinkIsFollowedAndOneToNoRegularFileIsRefusedAndKept) {
  // A link to a regular file elsewhere (a synced folder): read through it, written to its target.
  fs::create_directories(dir_ / "synced");
  std::ofstream(dir_ / "synced" / "real.ini", std::ios::binary) << "music_volume = 40\n";
  fs::create_symlink(dir_ / "synced" / "real.ini", file());
  load_settings(dir_.string());
  EXPECT_EQ(loaded_settings().music_volume, 40);
  start_following_settings(loaded_settings());
  Preferences changed = loaded_settings();
  changed.mute = true;
  follow_settings(changed);
  // Replacing the file under its own name would have turned the link into a regular file and left
  // the target without the change.
  EXPECT_TRUE(fs::is_symlink(file())) << "the link stays";
  EXPECT_NE(read_all(dir_ / "synced" / "real.ini").find("mute = yes"), std::string::npos);

  // A loop, a link to a folder, a link to a device: said once, defaults, the link left as it is.
  const std::vector<fs::path> targets = {file(), dir_ / "synced", "/dev/null"};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    // Removes the link and not what it points to, so the folder and the device stay untouched.
    fs::remove(file());
    fs::create_symlink(target, file());
    testing::internal::CaptureStderr();
    load_settings(dir_.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is not a regular file"), std::string::npos) << said;
    EXPECT_EQ(loaded_settings(), Preferences{});
    // Nothing usable was loaded, but the name is taken, so this must not count as a first start.
    EXPECT_FALSE(first_start_writes_settings());
    start_following_settings({});
    follow_settings(Preferences{0, false, 90, 90, false});
    EXPECT_TRUE(fs::is_symlink(file()));
    // read_symlink gives the stored target without following it, so the comparison works for the
    // loop too.
    EXPECT_EQ(fs::read_symlink(file()), target) << "nothing was written over the link";
  }
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeIsSaidOnceAndThePlayGoesOn) {
  write("scale = 2\n");
  // A path below a regular file cannot be made into a folder by any user, whereas a folder without
  // write permission would not stop root.
  const std::string inside_a_file = file().string() + "/porutika";
  load_settings(inside_a_file);
  start_following_settings({});
  testing::internal::CaptureStderr();
  follow_settings(Preferences{0, false, 90, 90, false});
  // The values differ from those of the call before, so there is something new to save again;
  // still only one line may be said.
  follow_settings(Preferences{0, false, 80, 80, false});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("cannot write " + inside_a_file + "/settings.ini"), std::string::npos) << said;
  EXPECT_EQ(read_all(file()), "scale = 2\n");
}

}  // namespace

namespace {

// The overlay's language row: the choice is written where a language line stands (one the game
// could not use included) or added, read back at the next start, and never written unasked.
TEST_F(SettingsFileTest, TheLanguageChosenInTheOverlayIsWrittenAndReadBack) {
  write("scale = 2\n");
  load_settings(dir_.string());
  Preferences shown = loaded_settings();
  start_following_settings(shown);
  shown.mute = true;
  follow_settings(shown);
  EXPECT_EQ(read_all(file()).find("language"), std::string::npos) << "no language chosen, none written";
  // Written at once: the language does not go through Preferences or wait for follow_settings.
  follow_language("en");
  EXPECT_NE(read_all(file()).find("\nlanguage = en\n"), std::string::npos) << read_all(file());
  load_settings(dir_.string());
  EXPECT_EQ(settings_state.file.language, "en");
  EXPECT_EQ(loaded_settings().mute, true);

  write("Language = fr  # a language the game does not have\nscale = 2\n");
  testing::internal::CaptureStderr();
  load_settings(dir_.string());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("line 1: \"fr\" is no value for language"), std::string::npos) << said;
  start_following_settings(loaded_settings());
  shown = loaded_settings();
  shown.music_volume = 50;
  // Saving the music volume rewrites the file, but a language line that could not be used stays
  // letter for letter, capital L included.
  follow_settings(shown);
  EXPECT_EQ(read_all(file()).substr(0, 20), "Language = fr  # a l") << "left for the player to mend";
  follow_language("ja");
  // The same line is now reused: key in lower case, value replaced, and the two spaces and the
  // comment behind it kept.
  EXPECT_EQ(read_all(file()).substr(0, 48), "language = ja  # a language the game does not ha");
}

}  // namespace
