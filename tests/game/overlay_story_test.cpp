// The help overlay opened and closed during the opening story (a page being typed, its voice
// playing) leaves the story where a run without it goes: the same scene, the same screen, the
// same random draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/input_sampling.h"
#include "app/overlay.h"
#include "base/random.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "overlay_browse.h"
#include "platform/headless_backend.h"
#include "save_fixture.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"

namespace {

using platform::Key;

struct StoryOutcome {
  int state = -1, step = -1, counter = -1, text_index = -1;
  uint32_t random = 0;
  std::vector<uint16_t> screen;
  bool operator==(const StoryOutcome&) const = default;
};

class OverlayInStory : public savetest::SaveDir {
 protected:
  void TearDown() override {
    reset_frame_loop();
    SaveDir::TearDown();
  }

  // The title's first entry, the empty first book, then the opening with a page turned now and
  // then; the overlay is opened at `overlay_at` (none for -1), browsed and closed.
  StoryOutcome run(int overlay_at) {
    reset_frame_loop();
    auto b = std::make_unique<platform::HeadlessBackend>();
    backend_ = b.get();
    platform::set_backend(std::move(b));
    SaveDir::SetUp();
    write("is_begun.dat", {0, 0, 0, 0, 0, 0, 0, 0});
    if (!load_font_sheet()) ADD_FAILURE() << "no font";
    seed_random(3);
    program.current_book = -1;
    prepare_title_sheets();
    install_task(0, scene_task);
    while (program.frame_counter < 420) {
      const uint64_t f = program.frame_counter;
      if (static_cast<int>(f) == overlay_at) browse();
      backend_->set_keys({});
      if (f == 5 || f == 12 || f == 200 || f == 300) backend_->set_key(Key::Z, true);
      run_frame_pass();
    }
    StoryOutcome out{scene_machine.scene_state, scene_machine.scene_step, scene_machine.scene_counter,
                     scene_machine.text_index, random_state(), {}};
    out.screen.assign(visible_pixels(), visible_pixels() + 640 * 480);
    return out;
  }

  void browse() {
    open_overlay(HelpScreen::Story);
    const std::vector<std::vector<Key>> steps = {{}, {Key::Z}, {}, {Key::Escape}, {Key::Down}, {}, {Key::Z}, {},
                                                 {Key::Right}, {}, {Key::Escape}, {}};
    browse_overlay(*backend_, steps, 20);  // 20 passes: long enough for a voice clip to end
  }

  platform::HeadlessBackend* backend_ = nullptr;
};

TEST_F(OverlayInStory, APageBeingTypedGoesOnAsWithoutIt) {
  if (!have_pack()) GTEST_SKIP() << "no pack";
  const StoryOutcome plain = run(-1);
  ASSERT_EQ(plain.state, SCENE_OPENING) << "the keys should lead into the opening";
  for (int at : {60, 199, 250}) {
    const StoryOutcome with = run(at);
    EXPECT_EQ(with.state, plain.state) << at;
    EXPECT_EQ(with.step, plain.step) << at;
    EXPECT_EQ(with.counter, plain.counter) << at;
    EXPECT_EQ(with.text_index, plain.text_index) << at;
    EXPECT_EQ(with.random, plain.random) << at;
    EXPECT_TRUE(with.screen == plain.screen) << "the screen, overlay at frame " << at;
  }
}

}  // namespace
