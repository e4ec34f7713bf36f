// The language changes no rule: the fidelity guard's seeded key-script runs, and a run from the
// title through the opening into the dungeon, played in Japanese and in English, give the same
// state dumps except for their text fields, and the same frames except inside the text windows.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "language_compare.h"
#include "monkey_input.h"
#include "soak_game_run.h"

namespace {

using language_compare::in_text_window;
using language_compare::without_texts;

std::vector<uint8_t> read_rgb(const soak::fs::path& file, int& w, int& h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  return rgb;
}

struct RunCase {
  const char* start;  // "" for a run from the title
  int seed;
  uint32_t keys_seed;
  uint64_t frames;
};
// The seeded runs of the fidelity guard, and the story: a typed page answers a confirm at once,
// so the opening paces the run by its pages.
const RunCase kRuns[] = {{"0:1", 4, 8, 1200}, {"1:4", 5, 9, 1200}, {"2:25", 4, 8, 1500}, {"", 17, 0, 2400}};

// Confirm pressed for three frames every 40, from the title on.
std::string story_keys(uint64_t frames) {
  std::string keys = "0 -\n";
  for (uint64_t f = 300; f < frames; f += 40) keys += std::to_string(f) + " Z\n" + std::to_string(f + 3) + " -\n";
  return keys;
}

TEST(LanguageDeterminism, SeededRunsMatchAcrossLanguages) {
  if (!soak::fs::exists(soak::fs::path(PK_PACK_DIR) / "text_en.dat")) GTEST_SKIP() << "no pack";
  int compared_frames = 0, differing_texts = 0;
  for (const RunCase& c : kRuns) {
    MonkeyOptions keys;
    keys.seed = c.keys_seed;
    keys.frames = c.frames;
    const std::vector<uint64_t> frames = soak::every(50, c.frames);
    const std::string tag = *c.start ? std::string(1, c.start[0]) : "story";
    soak::GameRun ja("lang_ja_" + tag), en("lang_en_" + tag);
    for (soak::GameRun* run : {&ja, &en}) {
      const std::string script = *c.start ? monkey_script(keys) : story_keys(c.frames);
      const std::string options = std::string("--lang ") + (run == &ja ? "ja" : "en") +
                                  (*c.start ? std::string(" --start ") + c.start : std::string()) + " --seed " +
                                  std::to_string(c.seed) + " --frames " + std::to_string(c.frames + 1) +
                                  " --input " + run->write("keys.txt", script);
      ASSERT_EQ(run->run(options, frames, frames), 0) << run->output();
    }
    for (uint64_t f : frames) {
      SCOPED_TRACE("run " + tag + ", frame " + std::to_string(f));
      const std::string dump_ja = soak::slurp(ja.dump_file(f)), dump_en = soak::slurp(en.dump_file(f));
      ASSERT_FALSE(dump_ja.empty());
      differing_texts += dump_ja != dump_en;
      ASSERT_EQ(without_texts(dump_ja), without_texts(dump_en));
      // Frames are compared where the walking screen shows: menus and shops are text windows
      // almost whole.
      soak::Json state;
      ASSERT_TRUE(soak::parse_json(dump_ja, state));
      if (state["in_play"].num() != 1 || state["play_state"].num() != 0 || state["pages_pending"].num() != 0)
        continue;
      int w = 0, h = 0, w2 = 0, h2 = 0;
      const std::vector<uint8_t> a = read_rgb(ja.shot_file(f), w, h), b = read_rgb(en.shot_file(f), w2, h2);
      ASSERT_TRUE(!a.empty() && w == w2 && h == h2 && a.size() == b.size());
      ++compared_frames;
      int outside = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const size_t at = 3 * (static_cast<size_t>(y) * w + x);
          if (!in_text_window(x, y) && (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2])) ++outside;
        }
      EXPECT_EQ(outside, 0) << "pixels differ outside the text windows";
    }
  }
  EXPECT_GT(compared_frames, 20) << "the runs must walk for a good part of their frames";
  EXPECT_GT(differing_texts, 0) << "the English runs must show English texts";
}

}  // namespace
