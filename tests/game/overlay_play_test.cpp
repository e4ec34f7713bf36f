// The help overlay opened and closed in the middle of the dungeon (a walk, a fight with its
// sounds playing) leaves the game exactly where a run without it goes: the same dump and screen;
// the language switched in its options changes the texts shown from then on and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/overlay.h"
#include "devtools/state_dump.h"
#include "gfx/catalogue.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "language_compare.h"
#include "platform/files.h"
#include "overlay_browse.h"
#include "play_fixture.h"
#include "state/creature.h"

namespace play {
namespace {

using platform::Key;

struct Outcome {
  std::string dump;
  std::vector<uint16_t> screen;
  int creature_hp = 0;
};

class OverlayInPlay : public PlayFloor {
 protected:
  void SetUp() override {}
  void TearDown() override {
    reset_frame_loop();
    set_language(LANGUAGE_JA);
  }

  using Steps = std::vector<std::vector<Key>>;
  // Through every section and out again, with the game's keys held the while.
  static Steps every_section() {
    return {{}, {Key::Z}, {}, {Key::C}, {Key::Down}, {Key::Z}, {Key::Down}, {}, {Key::Escape}, {Key::Down},
            {Key::Z}, {Key::Down}, {}, {Key::Escape}, {Key::Down}, {Key::Z}, {}, {Key::Escape}, {}};
  }
  // To the options' last row, the language, and `presses` steps to the right.
  static Steps language_steps(int presses) {
    Steps steps = {{}, {Key::Down}, {}, {Key::Z}, {}, {Key::Up}, {}};
    for (int i = 0; i < presses; ++i) steps.insert(steps.end(), {{Key::Right}, {}});
    steps.insert(steps.end(), {{Key::Escape}, {}});
    return steps;
  }

  // The cat walks right into a creature and strikes it; `overlay_at` frames into the run (none
  // for -1) the overlay is opened, browsed with `steps` and closed.
  Outcome run(int overlay_at, const Steps& steps = every_section()) {
    reset_frame_loop();
    auto b = std::make_unique<platform::HeadlessBackend>();
    backend_ = b.get();
    platform::set_backend(std::move(b));
    PlayFloor::SetUp();
    block_with_creature(24, 20);
    creature_table[5].hp = creature_table[5].max_hp = 40;
    platform::set_data_dir(PK_PACK_DIR);  // the fresh records name no pack folder
    if (!load_font_sheet()) ADD_FAILURE() << "no font";
    while (program.frame_counter < 200) {
      const uint64_t f = program.frame_counter;
      if (static_cast<int>(f) == overlay_at && !overlay_is_open()) {
        open_overlay(HelpScreen::Walk);
        browse(steps);
      }
      backend_->set_keys({});
      if (f < 60) backend_->set_key(Key::Right, true);
      else if (f % 20 < 3) backend_->set_key(Key::Z, true);
      run_frame_pass();
    }
    Outcome out;
    out.dump = dump_state_json();
    out.screen.assign(visible_pixels(), visible_pixels() + 640 * 480);
    out.creature_hp = creature_table[5].hp;
    return out;
  }

  void browse(const Steps& steps) { browse_overlay(*backend_, steps, 3); }

  platform::HeadlessBackend* backend_ = nullptr;
};

TEST_F(OverlayInPlay, AWalkAndAFightGoOnAsWithoutIt) {
  if (!std::filesystem::exists(std::filesystem::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
  platform::set_data_dir(PK_PACK_DIR);
  const Outcome plain = run(-1);
  ASSERT_LT(plain.creature_hp, 40) << "the run should have a fight in it";
  for (int at : {30, 61, 85}) {  // walking; just after a strike; between strikes
    const Outcome with = run(at);
    size_t differ = 0;
    while (differ < with.dump.size() && differ < plain.dump.size() && with.dump[differ] == plain.dump[differ]) ++differ;
    EXPECT_TRUE(with.dump == plain.dump) << "overlay at frame " << at << ": the dumps part at \""
                                         << plain.dump.substr(differ > 40 ? differ - 40 : 0, 80) << "\"";
    EXPECT_TRUE(with.screen == plain.screen) << "overlay at frame " << at;
  }
}

TEST_F(OverlayInPlay, TheLanguageSwitchedMidFightChangesTheTextsAndNothingElse) {
  const std::filesystem::path pack(PK_PACK_DIR);
  if (!std::filesystem::exists(pack / "fonts.bmp") || !std::filesystem::exists(pack / catalogue_file(LANGUAGE_EN)))
    GTEST_SKIP() << "no pack";
  platform::set_data_dir(PK_PACK_DIR);
  const Outcome plain = run(-1);
  ASSERT_EQ(current_language(), LANGUAGE_JA);

  // There and back in one look at the overlay: the run is the plain one to the byte.
  const Outcome back = run(61, language_steps(2));
  EXPECT_EQ(current_language(), LANGUAGE_JA);
  EXPECT_TRUE(back.dump == plain.dump);
  EXPECT_TRUE(back.screen == plain.screen);

  // Switched to English just after a strike: the fight goes on as in Japanese, its texts in English.
  const Outcome english = run(61, language_steps(1));
  EXPECT_EQ(current_language(), LANGUAGE_EN);
  EXPECT_TRUE(language_compare::without_texts(english.dump) == language_compare::without_texts(plain.dump));
  int outside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      outside += !language_compare::in_text_window(x, y) && english.screen[y * 640 + x] != plain.screen[y * 640 + x];
  EXPECT_EQ(outside, 0) << "pixels differ outside the text windows";
  // Every text drawn from now on is English: the game's own, and the names kept as Japanese ids.
  EXPECT_EQ(from_sjis(sj("はい")), "Yes");
  EXPECT_EQ(from_sjis(translate(kind_template(0).name)), "Slime");
}

}  // namespace
}  // namespace play
