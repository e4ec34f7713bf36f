/*
 * Exercises the text front ends of the game: the command line, scripted key input and recorded
 * runs. Literal text goes into each parser, and the tests check the values that come out as well
 * as the refusal of malformed text through a failed result and an error string. One test starts
 * the built game binary through the shell instead, to see the exit status a caller would get.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/command_line.h"
#include "app/recording.h"
#include "app/scripted_input.h"

namespace {

CommandLineResult parse(std::vector<std::string_view> args) {
  // An option whose second field is empty, like --cheat, takes no value; a filled one, like
  // --print-floor, makes the parser expect a value.
  static const ExtraOptionSpec extra[] = {{"--print-floor", "D:F", "a floor"}, {"--cheat", "", "x"}};
  return parse_command_line(args, extra);
}

TEST(CommandLine, NoArgumentsJustRunsTheGame) {
  auto r = parse({});
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.line.headless);
  EXPECT_TRUE(r.line.is565);
  EXPECT_FALSE(r.line.seed);
}

TEST(CommandLine, ReadsEveryOption) {
  // Values come both as a separate argument and after an equals sign. The seed is 2^32 - 1, the
  // largest that fits in 32 bits. A frame file splits at its first colon, so 7:b:c.png means frame
  // 7 and file b:c.png.
  auto r = parse({"--data", "pack", "--save-dir=s", "--headless", "--frames", "12", "--seed",
                  "4294967295", "--input", "in.txt", "--record", "r.txt", "--screenshot", "0:a.png",
                  "--screenshot=7:b:c.png", "--pixel-format", "555",
                  "--dump", "5:d.json", "--print-floor", "1:3", "--cheat"});
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& l = r.line;
  EXPECT_EQ(*l.data_dir, "pack");
  EXPECT_EQ(*l.save_dir, "s");
  EXPECT_TRUE(l.headless);
  EXPECT_EQ(*l.frames, 12u);
  EXPECT_EQ(*l.seed, 4294967295u);
  EXPECT_EQ(*l.input_file, "in.txt");
  EXPECT_EQ(*l.record_file, "r.txt");
  EXPECT_EQ(l.screenshots, (std::vector<FrameFile>{{0, "a.png"}, {7, "b:c.png"}}));
  EXPECT_EQ(l.dumps, (std::vector<FrameFile>{{5, "d.json"}}));
  EXPECT_FALSE(l.is565);
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(l.extra, (std::vector<P>{{"--print-floor", "1:3"}, {"--cheat", ""}}));

  auto window = parse({"--fullscreen", "--scale", "3"});
  ASSERT_TRUE(window.ok()) << window.error;
  EXPECT_TRUE(window.line.fullscreen);
  EXPECT_EQ(window.line.scale, 3);
}

TEST(CommandLine, ErrorsGiveOneLine) {
  // Among the limits covered: 4294967296 is one past the largest 32-bit seed, scales 0 and 17 fall
  // outside the accepted range, a switch without a value refuses =yes, and --replay excludes
  // --input, --record and --seed.
  const std::vector<std::vector<std::string_view>> bad = {
      {"--nope"},
      {"file.txt"},
      {"-h"},
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "12x"},
      {"--scale", "0"},
      {"--scale", "17"},
      {"--pixel-format", "888"},
      {"--screenshot", "5"},
      {"--screenshot", "x:a.png"},
      {"--screenshot", "3:"},
      {"--dump", ":a"},
      {"--headless=yes"},
      {"--cheat=1"},
      {"--data", ""},
      {"--input", "a", "--replay", "b"},
      {"--record", "a", "--replay", "b"},
      {"--seed", "1", "--replay", "b"},
      {"--headless", "--fullscreen"},  // the window options mean nothing without a window
      {"--scale", "2", "--headless"},
  };
  for (const auto& args : bad) {
    auto r = parse(args);
    std::string joined;
    for (auto a : args) joined += std::string(a) + " ";
    EXPECT_FALSE(r.ok()) << joined;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST(CommandLine, HelpListsTheGameOptionsToo) {
  const ExtraOptionSpec extra[] = {{"--start", "D:F", "begin on floor F of dungeon D"}};
  const std::string text = usage_text(extra);
  EXPECT_NE(text.find("--screenshot N:FILE"), std::string::npos);
  EXPECT_NE(text.find("--start D:F"), std::string::npos);
}

TEST(CommandLine, TheGameExitsWithTwoOnBadArguments) {
  const std::string cmd = std::string(PK_GAME_BINARY) + " --no-such-option 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status rather than the exit code, and WEXITSTATUS has a meaning
  // only once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  const int version = std::system((std::string(PK_GAME_BINARY) + " --version >/dev/null").c_str());
  EXPECT_EQ(WEXITSTATUS(version), 0);
}

TEST(ScriptedInput, KeysAreHeldFromTheirLineUntilTheNext) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(parse_input_script("# a walk\n\n0 -\n3 Z\n5 up, right  # diagonal\n9 -\n", s, error))
      << error;
  using platform::Key;
  auto has = [](const KeySet& k, Key key) { return k.test(static_cast<size_t>(key)); };
  EXPECT_TRUE(s.keys_at(2).none());
  EXPECT_TRUE(has(s.keys_at(3), Key::Z));
  EXPECT_TRUE(has(s.keys_at(4), Key::Z));
  EXPECT_TRUE(has(s.keys_at(8), Key::Up) && has(s.keys_at(8), Key::Right));
  EXPECT_FALSE(has(s.keys_at(8), Key::Z));
  EXPECT_TRUE(s.keys_at(100).none());
  for (int k = 0; k < platform::KEY_COUNT; ++k)
    EXPECT_EQ(key_by_name(key_name(static_cast<Key>(k))), static_cast<Key>(k));
}

TEST(ScriptedInput, RejectsBadLinesNamingThem) {
  // Frame numbers must strictly increase, so 4 after 4 fails just as 3 after 5 does, and the error
  // names the later line.
  const std::pair<std::string_view, std::string_view> bad[] = {
      {"x Z", "line 1"},     {"1", "line 1"},           {"0 -\n2 Q", "line 2"},
      {"4 Z\n4 X", "line 2"}, {"5 Z\n3 X", "line 2"},    {"1 Z,,X", "line 1"},
      {"-1 Z", "line 1"},
  };
  for (auto [text, where] : bad) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(parse_input_script(text, s, error)) << text;
    // rfind from position 0 can match only at the start, so the error has to begin with the line
    // name.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  }
}

TEST(Recording, RoundTripsAndRejectsDamage) {
  Recording r;
  r.seed = 123456;
  r.options = {{"--start", "1:4"}};
  for (int i = 0; i < 70; ++i) r.masks.push_back(static_cast<InputMask>(i * 37));
  const std::string text = recording_text(r);
  Recording back;
  std::string error;
  ASSERT_TRUE(parse_recording(text, back, error)) << error;
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.masks, r.masks);
  EXPECT_EQ(back.options, r.options);

  // Refused in turn: empty text, another format number, a seed that is no number, fewer masks than
  // announced, more masks than announced, a digit that is not hex, a frame count far beyond the
  // data, and an option line with just a bare word.
  const std::string damaged[] = {
      "",
      "porutika recording 2\nseed 1\nframes 0\n",
      "porutika recording 1\nseed x\nframes 0\n",
      "porutika recording 1\nseed 1\nframes 3\n00 10\n",
      "porutika recording 1\nseed 1\nframes 1\n00 10\n",
      "porutika recording 1\nseed 1\nframes 1\n0g\n",
      "porutika recording 1\nseed 1\nframes 99999999999999\n00\n",
      "porutika recording 1\nseed 1\noption start\nframes 0\n",
  };
  for (const auto& d : damaged) EXPECT_FALSE(parse_recording(d, back, error)) << d;
}

}  // namespace
