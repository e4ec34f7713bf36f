#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/input_sampling.h"
#include "app/tasks.h"
#include "base/random.h"
#include "dungeon/floor_start.h"
#include "gfx/catalogue.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/pictures.h"
#include "pack/data_pack_access.h"
#include "platform/headless_backend.h"
#include "play/play_task.h"
#include "save/book_file.h"
#include "save/file_failures.h"
#include "save/ranking.h"
#include "save/save_file.h"
#include "save_fixture.h"
#include "scenes/adventure_end.h"
#include "scenes/end_screens.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"
#include "state/player_record.h"

namespace {

class Scenes : public savetest::SaveDir {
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
  // One frame of the scene machine with `mask` held (released first, so it counts as a press).
  void press(InputMask mask) {
    set_frame_input(0);
    read_input_edge();
    set_frame_input(mask);
    scene_task();
  }
};

TEST_F(Scenes, TheTitleCursorWrapsAndMovesOncePerPress) {
  press(INPUT_UP);
  EXPECT_EQ(scene_machine.title_cursor, 4);
  press(INPUT_DOWN);
  EXPECT_EQ(scene_machine.title_cursor, 0);
  press(INPUT_DOWN);
  scene_task();  // still held
  EXPECT_EQ(scene_machine.title_cursor, 1);
  press(INPUT_C);  // cancel does nothing on the title
  EXPECT_EQ(scene_machine.scene_state, SCENE_TITLE);
}

TEST_F(Scenes, ChoosingABookActsOnItsState) {
  // Book 1 in progress with a real save; book 3 in progress with the blank of zeros.
  player.dungeon = 1;
  player.book_index = 1;
  begin_adventure_floor();
  player.money = 4321;
  save_adventure();
  const platform::Bytes zeros(SAVE_FILE_BYTES, 0);
  write("savedat4.dat", zeros);
  write("is_begun.dat", {0, 2, 1, 2, 0, 1, 2, 0});
  struct Case {
    int book, state, step, dungeon, money, current;
  } cases[] = {{3, SCENE_BOOK_UNREADABLE, -7, 0, -1, -1},
               {0, SCENE_OPENING, 0, 0, -1, -1},
               {1, SCENE_OPENING, 33, 1, 4321, 1},
               {2, SCENE_OPENING, 33, 2, 0, -1}};
  for (const Case& c : cases) {
    prepare_title_sheets();
    program.current_book = -1;
    player.money = -1;
    player.dungeon = 0;
    scene_machine.scene_step = -7;
    scene_machine.scene_state = SCENE_BOOK_START;
    scene_machine.book_cursor = c.book;
    press(INPUT_A);
    EXPECT_EQ(scene_machine.scene_state, c.state) << c.book;
    EXPECT_EQ(scene_machine.scene_step, c.step) << c.book;
    EXPECT_EQ(player.dungeon, c.dungeon) << c.book;
    EXPECT_EQ(player.money, c.money) << c.book;
    EXPECT_EQ(program.current_book, c.current) << c.book;
    EXPECT_EQ(book_state(c.book), c.book == 0 ? BOOK_EMPTY : BOOK_IN_PROGRESS) << c.book;
    if (c.step == 33) {
      EXPECT_GT(player.max_hp, 0) << c.book;  // never a cat without hit points
    }
  }
  // The unreadable save is left as it was; the book never started.
  EXPECT_EQ(read("savedat4.dat"), zeros);
  // The entry counts down 32 frames, then the play task takes over in the chosen book.
  for (int i = 0; i < 33; ++i) scene_task();
  EXPECT_EQ(installed_task(0), play_task);
  EXPECT_EQ(program.current_book, 2);
  EXPECT_EQ(player.book_index, 2);
  program.current_book = -1;
}

// Left alone, every picture of the opening takes 42 frames to reveal, the one after the tile
// change too.
TEST_F(Scenes, EveryOpeningRevealTakesFortyTwoFrames) {
  struct Case {
    int step, counter, reveal_step;
  } cases[] = {{0, 0, 0}, {4, 42, 5}, {50, 0, 19}, {28, 47, 29}};
  set_frame_input(0);
  read_input_edge();
  for (const Case& c : cases) {
    scene_machine.scene_state = SCENE_OPENING;
    scene_machine.scene_step = c.step;
    scene_machine.scene_counter = c.counter;
    int frames = 0;
    for (int i = 0; i < 200 && scene_machine.scene_step != c.reveal_step + 1; ++i) {
      if (scene_machine.scene_step == c.reveal_step) ++frames;
      scene_task();
    }
    EXPECT_EQ(scene_machine.scene_step, c.reveal_step + 1) << c.step;
    EXPECT_EQ(frames, 42) << c.step;
  }
}

TEST_F(Scenes, TheBookMenusEraseABookAndReturnOnCancel) {
  write("is_begun.dat", {2, 2, 2, 2, 1, 1, 1, 1});
  scene_machine.scene_state = SCENE_BOOK_ERASE;
  scene_machine.book_cursor = 0;
  press(INPUT_UP);
  EXPECT_EQ(scene_machine.book_cursor, 3);
  press(INPUT_A);
  EXPECT_EQ(scene_machine.scene_state, SCENE_BOOK_ERASED);
  EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{2, 2, 2, 0, 1, 1, 1, 0}));
  press(INPUT_C);
  EXPECT_EQ(scene_machine.scene_state, SCENE_TITLE);
  scene_machine.scene_state = SCENE_BOOK_START;
  press(INPUT_C);
  EXPECT_EQ(scene_machine.scene_state, SCENE_TITLE);
  scene_machine.title_cursor = 3;  // らんきんぐをけす
  write("ranking.dat", {'A', '\n'});
  press(INPUT_A);
  EXPECT_EQ(scene_machine.scene_state, SCENE_RANKING_ERASED);
  EXPECT_EQ(read("ranking.dat").size(), 0u);
  scene_machine.title_cursor = 4;
  press(INPUT_DOWN);
  press(INPUT_A);
  EXPECT_FALSE(program.quit_requested);  // the cursor moved to the first entry
}

// A new adventure in an ended book marks the book in progress only together with its first save,
// never with the save of the run that ended; when that unit cannot be written, neither changes.
TEST_F(Scenes, ANewAdventureInAnEndedBookIsInProgressOnlyWithItsFirstSave) {
  const platform::Bytes ended_run(SAVE_FILE_BYTES, 7);
  write("is_begun.dat", {1, 0, 0, 0, 0, 0, 0, 0});
  write("savedat1.dat", ended_run);
  scene_machine.book_cursor = 0;
  for (bool disk_full : {true, false}) {
    SCOPED_TRACE(disk_full ? "the disk full" : "written");
    scene_machine.scene_state = SCENE_BOOK_START;
    if (disk_full) platform::fail_file_op(platform::FileOp::Rename, 1);
    testing::internal::CaptureStderr();
    press(INPUT_A);
    testing::internal::GetCapturedStderr();
    platform::clear_file_faults();
    if (disk_full) {
      EXPECT_EQ(scene_machine.scene_state, SCENE_FILE_FAILED);
      EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
      EXPECT_EQ(read("savedat1.dat"), ended_run);
      acknowledge_file_failure();
    } else {
      EXPECT_EQ(scene_machine.scene_state, SCENE_OPENING);
      EXPECT_EQ(book_state(0), BOOK_IN_PROGRESS);
      EXPECT_TRUE(save_file_readable(0));
      EXPECT_NE(read("savedat1.dat"), ended_run);
    }
  }
}

TEST_F(Scenes, TheRankingPageTypesItsLinesAndUnderlaysTheNewRun) {
  write("ranking.dat", {});
  scene_machine.title_cursor = 2;
  press(INPUT_A);
  ASSERT_EQ(scene_machine.scene_state, SCENE_RANKING);
  EXPECT_EQ(scene_machine.ranking_done,
            1);  // an empty ranking shows the prompt from the first frame
  press(INPUT_C);
  EXPECT_EQ(scene_machine.scene_state, SCENE_TITLE);

  // A defeat with money: the run is entered and its line is underlaid in blue.
  player.money = 50;
  player.floor = 4;
  player.dungeon = 0;
  adventure_outcome.end_cause = "AB";
  end_adventure();  // enters the run into the ranking, then the game over begins
  ASSERT_EQ(installed_task(0), game_over_task);
  EXPECT_EQ(scene_machine.new_rank, 0);
  EXPECT_EQ(read("scores.dat"), (platform::Bytes{0, 4, 0, 0, 0, 50}));
  set_frame_input(0);
  for (int i = 0; i < 130 && installed_task(0) == game_over_task; ++i) game_over_task();
  EXPECT_EQ(installed_task(0), scene_task);
  EXPECT_EQ(scene_machine.new_rank, 0);
  EXPECT_EQ(scene_machine.pending_ending, 0);
  const uint16_t page_before = surface_pixels(2)[14 * SURFACE_WIDTH + 2];
  scene_task();  // the first character, after the underlay
  EXPECT_NE(surface_pixels(2)[14 * SURFACE_WIDTH + 2], page_before);
  for (int i = 0; i < 5; ++i) scene_task();
  EXPECT_EQ(scene_machine.text_y, 40);
  EXPECT_EQ(scene_machine.ranking_done, 1);
  press(INPUT_A);
  EXPECT_EQ(scene_machine.scene_state, SCENE_TITLE);
}

// A book's win moves the book on to the next dungeon; a practice run from the command line
// plays the same ending but leaves the book files alone.
TEST_F(Scenes, LeavingTheRankingAfterAWinPlaysTheEndingIntoTheNextDungeon) {
  for (bool practice : {false, true}) {
    SCOPED_TRACE(practice ? "practice run" : "book 0");
    player.dungeon = 0;
    player.book_index = 0;
    begin_adventure_floor();
    scene_machine.book_cursor = 0;
    scene_machine.practice_run = practice;
    write("is_begun.dat", {1, 0, 0, 0, 0, 0, 0, 0});
    player.money = 0;
    install_task(0, goal_task);
    goal_task();
    EXPECT_EQ(scene_machine.pending_ending, 1);
    press(INPUT_A);
    EXPECT_EQ(scene_machine.scene_state, SCENE_ENDING);
    // A press every other frame: a reveal hurried by confirm ends in the frame after the press.
    for (int i = 0; i < 2000 && installed_task(0) == scene_task; ++i) {
      press(INPUT_A);
      if (installed_task(0) == scene_task) scene_task();
    }
    EXPECT_EQ(installed_task(0), play_task);
    EXPECT_EQ(player.dungeon, 1);
    EXPECT_EQ(player.floor, 1);
    EXPECT_EQ(book_dungeon(0), practice ? 0 : 1);
    EXPECT_EQ(book_state(0), practice ? BOOK_ENDED : BOOK_IN_PROGRESS);
    EXPECT_EQ(program.current_book, practice ? -1 : 0);
    program.current_book = -1;
  }
  scene_machine.practice_run = false;
}

// A practice run from the command line shows the ranking after its end but never enters itself.
TEST_F(Scenes, APracticeRunLeavesTheRankingAlone) {
  write("ranking.dat", {});
  write("scores.dat", {});
  scene_machine.practice_run = true;
  for (bool won : {false, true}) {
    player.money = 500;
    player.dungeon = 0;
    adventure_outcome.end_cause = "AB";
    adventure_outcome.won = won;
    scene_machine.new_rank = 7;
    end_adventure();
    const FrameTask task = installed_task(0);
    EXPECT_EQ(task, won ? goal_task : game_over_task);
    set_frame_input(0);
    for (int i = 0; i < 130 && installed_task(0) == task; ++i) task();
    EXPECT_EQ(installed_task(0), scene_task);
    EXPECT_EQ(scene_machine.scene_state, SCENE_RANKING);
    EXPECT_EQ(scene_machine.new_rank, -1);
    EXPECT_TRUE(read("ranking.dat").empty());
    EXPECT_TRUE(read("scores.dat").empty());
  }
  adventure_outcome.won = false;
  scene_machine.practice_run = false;
}

// The game over waits 80 frames for a key; left alone it leaves after frame 128.
TEST_F(Scenes, TheGameOverLeavesOnAHeldKeyFromFrame80OrAfterFrame128) {
  struct Case {
    InputMask held;
    int last_frame;
  } cases[] = {{0, 129}, {INPUT_B, 80}};
  player.money = 0;
  adventure_outcome.end_cause = "AB";
  for (const Case& c : cases) {
    scene_machine.game_over_frame = 0;
    install_task(0, game_over_task);
    set_frame_input(c.held);
    int g = -1;
    for (int i = 0; i < 200 && installed_task(0) == game_over_task; ++i) {
      g = scene_machine.game_over_frame;
      game_over_task();
    }
    EXPECT_EQ(g, c.last_frame) << int(c.held);
    EXPECT_EQ(installed_task(0), scene_task);
    EXPECT_EQ(scene_machine.scene_state, SCENE_RANKING);
  }
  set_frame_input(0);
}

// Ending 3 leaves no book to save and runs, without a key after its pages, into the staff roll,
// which stays on its last page.
TEST_F(Scenes, TheLastEndingRunsIntoTheStaffRollAndStaysOnItsLastPage) {
  player.dungeon = 2;
  begin_adventure_floor();
  program.current_book = 2;
  scene_machine.scene_state = SCENE_ENDING;
  scene_machine.scene_step = 200;
  scene_machine.scene_counter = 47;
  for (int i = 0; i < 3000 && scene_machine.scene_step < 218; ++i) {
    press(INPUT_A);
    scene_task();
  }
  EXPECT_EQ(program.current_book, -1);
  ASSERT_EQ(scene_machine.scene_step, 218);
  set_frame_input(0);
  int frames = 0;
  for (; frames < 5000 && scene_machine.scene_step != 267; ++frames) scene_task();
  EXPECT_EQ(scene_machine.scene_step, 267);
  // Twelve pages: a hide from 47 (49 frames), a reveal to 48 (48), the credit typed and ended
  // (one frame a character or line end, one for the end), the hold (61 or 66 frames, plus one).
  EXPECT_GT(frames, 12 * (49 + 48 + 61));
  scene_task();
  EXPECT_EQ(scene_machine.scene_step, 267);
  EXPECT_EQ(scene_machine.scene_state, SCENE_ENDING);
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The whole road through the real program: the logos, the title, a new book's opening hurried
// with the confirm key, the first dungeon frame; then a second run resumes the saved book.
TEST_F(Scenes, AHeadlessRunGoesFromTheLogosIntoTheDungeonAndResumes) {
  const std::string input = (dir_ / "keys.txt").string();
  {
    std::ofstream keys(input);
    keys << "70 Z\n72 -\n80 Z\n82 -\n";
    for (int f = 100; f < 400; f += 6) keys << f << " Z\n" << f + 3 << " -\n";
  }
  const std::string game = std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR +
                           " --save-dir " + dir_.string() + " --seed 7 --input " + input;
  const std::string first = (dir_ / "first.json").string();
  ASSERT_EQ(std::system((game + " --frames 430 --dump 429:" + first + " >/dev/null 2>&1").c_str()), 0);
  const std::string a = slurp(first);
  EXPECT_NE(a.find("\"play_state\""), std::string::npos);
  EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(read("savedat1.dat").size(), static_cast<size_t>(SAVE_FILE_BYTES));

  {
    std::ofstream keys(input);
    keys << "70 Z\n72 -\n80 Z\n82 -\n";
  }
  const std::string second = (dir_ / "second.json").string();
  ASSERT_EQ(std::system((game + " --frames 140 --dump 139:" + second + " >/dev/null 2>&1").c_str()), 0);
  const std::string b = slurp(second);
  auto player_of = [](const std::string& s) {
    const size_t at = s.find("\"player\"");
    return s.substr(at, s.find("\"creatures\"") - at);
  };
  EXPECT_EQ(player_of(a), player_of(b));
}

// How many of the picture's drawn pixels inside (x0, y0) ... (x1, y1) the surface holds, of all.
std::pair<int, int> shown(int surface, const PictureFile& file, int x0, int y0, int x1, int y1) {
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

// The signs a player reads follow the language being played: the game-over logo and the ranking
// page's sign come from the English pictures in an English game, from the Japanese ones otherwise.
TEST_F(Scenes, TheGameOverAndTheRankingPageShowTheSignOfTheLanguage) {
  struct BackToJapanese {
    ~BackToJapanese() { set_language(LANGUAGE_JA); }
  } back;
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
