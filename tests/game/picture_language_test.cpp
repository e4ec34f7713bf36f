// The signs a player reads follow the language being played: the game-over logo and the ranking
// page's sign are opened from the English pictures in an English game and from the Japanese ones
// otherwise.
#include <gtest/gtest.h>

#include "app/input_sampling.h"
#include "app/tasks.h"
#include "base/random.h"
#include "gfx/catalogue.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/pictures.h"
#include "pack/data_pack_access.h"
#include "platform/headless_backend.h"
#include "save_fixture.h"
#include "scenes/adventure_end.h"
#include "scenes/end_screens.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"
#include "state/player_record.h"

namespace {

class PictureLanguage : public savetest::SaveDir {
 protected:
  void SetUp() override {
    SaveDir::SetUp();
    if (!have_pack()) GTEST_SKIP() << "no pack yet";
    if (!platform::has_backend()) platform::set_backend(std::make_unique<platform::HeadlessBackend>());
    load_font_sheet();
    reset_input();
    seed_random(3);
    program.current_book = -1;
    prepare_title_sheets();
    install_task(0, scene_task);
  }
  void TearDown() override {
    set_language(LANGUAGE_JA);
    SaveDir::TearDown();
  }
  // How many of the picture's drawn pixels inside (x0, y0) ... (x1, y1) the surface holds, of all.
  static std::pair<int, int> shown(int surface, const PictureFile& file, int x0, int y0, int x1, int y1) {
    const packtest::Picture p = packtest::load_opx(file);
    int same = 0, drawn = 0;
    for (int y = y0; y < y1 && !p.px.empty(); ++y)
      for (int x = x0; x < x1; ++x)
        if (const uint16_t v = p.at(x, y)) {
          ++drawn;
          same += surface_pixels(surface)[y * SURFACE_WIDTH + x] == v;
        }
    return {same, drawn};
  }
};

TEST_F(PictureLanguage, TheGameOverAndTheRankingPageShowTheSignOfTheLanguage) {
  for (Language language : {LANGUAGE_JA, LANGUAGE_EN, LANGUAGE_JA}) {
    SCOPED_TRACE(language_code(language));
    set_language(language);
    const bool en = language == LANGUAGE_EN;
    player.money = 50;
    player.floor = 4;
    player.dungeon = 0;
    adventure_outcome.end_cause = "AB";
    end_adventure();
    ASSERT_EQ(installed_task(0), game_over_task);
    const auto [logo_same, logo_drawn] = shown(END_LOGO, en ? PICTURE_LOGO_G_O_EN : PICTURE_LOGO_G_O, 0, 0, 568, 136);
    EXPECT_EQ(logo_same, logo_drawn);
    const auto [other_same, other_drawn] = shown(END_LOGO, en ? PICTURE_LOGO_G_O : PICTURE_LOGO_G_O_EN, 0, 0, 568, 136);
    EXPECT_LT(other_same, other_drawn * 9 / 10) << "the other language's logo is shown";

    set_frame_input(0);
    for (int i = 0; i < 200 && installed_task(0) == game_over_task; ++i) game_over_task();
    ASSERT_EQ(installed_task(0), scene_task);
    // The sign sits below the board, left of the prompt box.
    const auto [sign_same, sign_drawn] = shown(RANKING_PAGE_SHEET, en ? PICTURE_TUFIRU02_EN : PICTURE_TUFIRU02, 0, 400, 206, 480);
    EXPECT_EQ(sign_same, sign_drawn);
    const auto [wrong_same, wrong_drawn] = shown(RANKING_PAGE_SHEET, en ? PICTURE_TUFIRU02 : PICTURE_TUFIRU02_EN, 0, 400, 206, 480);
    EXPECT_LT(wrong_same, wrong_drawn * 9 / 10) << "the other language's sign is shown";
    // Back to the title for the next language.
    for (int i = 0; i < 20 && scene_machine.ranking_done != 1; ++i) scene_task();
    set_frame_input(0);
    read_input_edge();
    set_frame_input(INPUT_A);
    scene_task();
    ASSERT_EQ(scene_machine.scene_state, SCENE_TITLE);
  }
}

}  // namespace
