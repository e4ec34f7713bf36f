// The help overlay opened and closed in the middle of the dungeon (a walk, a fight with its
// sounds playing) leaves the game exactly where a run without it goes: the same dump and screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/overlay.h"
#include "devtools/state_dump.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "play_fixture.h"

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
  void TearDown() override { reset_frame_loop(); }

  // The cat walks right into a creature and strikes it; `overlay_at` frames into the run (none
  // for -1) the overlay is opened, browsed and closed.
  Outcome run(int overlay_at) {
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
        browse();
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

  // Through every section and out again, with the game's keys held the while.
  void browse() {
    const std::vector<std::vector<Key>> steps = {
        {}, {Key::Z}, {}, {Key::C}, {Key::Down}, {Key::Z}, {Key::Down}, {}, {Key::Escape}, {Key::Down},
        {Key::Z}, {Key::Down}, {}, {Key::Escape}, {Key::Down}, {Key::Z}, {}, {Key::Escape}, {}};
    for (const auto& keys : steps) {
      backend_->set_keys({});
      for (Key k : keys) backend_->set_key(k, true);
      for (int i = 0; i < 3; ++i) run_frame_pass();
    }
    EXPECT_TRUE(overlay_is_open());
    backend_->set_keys({});
    backend_->set_key(Key::Escape, true);
    run_frame_pass();
    EXPECT_FALSE(overlay_is_open());
  }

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

}  // namespace
}  // namespace play
