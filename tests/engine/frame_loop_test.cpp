/*
 * Drives the frame loop on a headless backend, whose clock, keys and joystick the tests set by
 * hand, and checks when a frame runs and what input it sees. Tests install plain functions in task
 * slots, run passes, then read what those functions appended to global vectors. The loop and the
 * backend are global too, so the fixture resets the loop, installs a new backend and empties the
 * vectors before a test. Two plain tests cover the data file decoding and the frame speed read
 * through it, and the last test ends the loop by a signal.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/frame_loop.h"
#include "app/input_sampling.h"
#include "base/random.h"
#include "platform/files.h"
#include "platform/headless_backend.h"
#include "platform/signals.h"

using platform::HeadlessBackend;
using platform::Key;

namespace {

std::vector<char> g_calls;
std::vector<InputMask> g_edges;
std::vector<InputMask> g_held;

void task_a();
void task_b() { g_calls.push_back('B'); }
void task_c() { g_calls.push_back('C'); }
// Replaces itself in slot 0 and empties slot 1 while the frame is still running, to show when such
// a change takes hold.
void task_a() {
  g_calls.push_back('A');
  install_task(0, task_b);
  install_task(1, nullptr);
}
void counting_task() { g_calls.push_back('.'); }
void input_task() {
  g_held.push_back(read_input());
  g_edges.push_back(read_input_edge());
}

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_frame_loop();
    auto b = std::make_unique<HeadlessBackend>();
    // The raw pointer is taken before the move, which leaves b empty; ownership goes to the
    // platform layer, so the fixture must not delete it.
    backend = b.get();
    platform::set_backend(std::move(b));
    g_calls.clear();
    g_edges.clear();
    g_held.clear();
  }
  void TearDown() override { reset_frame_loop(); }
  // One pass at a given clock reading, with the clock left alone by the idle step.
  void pass_at(uint32_t t) {
    backend->set_idle_advances_clock(false);
    backend->set_time(t);
    run_frame_pass();
  }
  HeadlessBackend* backend = nullptr;
};

// A frame is due only when more than the period has passed: at 1056 exactly 56 ms are gone and
// nothing runs. The next wait counts from 1057, so 1113 is again one millisecond too early.
TEST_F(FrameLoop, SpeedThirtyTwoRunsFramesAtLeast57msApart) {
  program.frame_speed = 32;
  EXPECT_EQ(frame_period_ms(), 56u);
  // The clock is set before the install, because installing the task takes the current time as the
  // start of the pacing.
  backend->set_time(1000);
  install_task(0, counting_task);
  EXPECT_EQ(frame_loop_state.last_frame_time, 1000u);
  pass_at(1056);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(backend->idle_requested_ms(), 1u) << "idles until the frame is due";
  pass_at(1057);
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(frame_loop_state.last_frame_time, 1057u);
  pass_at(1113);
  EXPECT_EQ(g_calls.size(), 1u);
  pass_at(1200);
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(frame_loop_state.last_frame_time, 1200u) << "a late frame restarts the pacing, nothing is made up";
}

TEST_F(FrameLoop, SpeedZeroRunsAFrameWheneverTheClockMoved) {
  program.frame_speed = 0;
  backend->set_time(50);
  install_task(0, counting_task);
  pass_at(50);
  EXPECT_TRUE(g_calls.empty());
  pass_at(51);
  pass_at(52);
  EXPECT_EQ(g_calls.size(), 2u);
}

// The unsigned difference 5 - 0xFFFFFFF0 is only 21 ms, less than the period of 56, so the frame
// at 5 runs because the clock reads lower than the last frame's time. From 5 the normal rule holds
// again: 61 is exactly 56 ms later and too early.
TEST_F(FrameLoop, AWrappedTimerRunsAFrameAtOnce) {
  program.frame_speed = 32;
  backend->set_time(0xFFFFFFF0u);
  install_task(0, counting_task);
  pass_at(5);
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(frame_loop_state.last_frame_time, 5u);
  pass_at(61);
  EXPECT_EQ(g_calls.size(), 1u);
}

// The idle step moves the clock here, so one pass both waits and runs its frame: 33 ms of period
// and 1 more to exceed it.
TEST_F(FrameLoop, HeadlessClockRunsOneFramePerPassAtThePeriod) {
  program.frame_speed = 19;
  install_task(0, counting_task);
  const uint64_t draws = random_draw_count();
  for (int i = 0; i < 10; ++i) run_frame_pass();
  EXPECT_EQ(g_calls.size(), 10u);
  EXPECT_EQ(program.frame_counter, 10u);
  EXPECT_EQ(backend->ticks_ms(), 10u * (33 + 1));
  EXPECT_EQ(random_draw_count() - draws, 10u) << "one draw per frame";
}

TEST_F(FrameLoop, InstallingFromATaskTakesEffectNextFrameAndOtherSlotsStillRun) {
  install_task(0, task_a);
  install_task(1, task_c);
  frame_tick();
  frame_tick();
  // Slot 1 still runs C in the first frame although A has just emptied it; the second frame has
  // only B.
  EXPECT_EQ(std::string(g_calls.begin(), g_calls.end()), "ACB");
  EXPECT_EQ(installed_task(1), nullptr);
}

TEST_F(FrameLoop, QuitEndsTheLoop) {
  install_task(0, [] { program.quit_requested = true; });
  run_frame_loop();
  EXPECT_EQ(program.frame_counter, 1u);
}

TEST_F(FrameLoop, AJoystickIsInUseFromItsFirstGoodReading) {
  platform::JoystickReading right{65535, 32767, 0};
  backend->set_joystick(1, right, false);
  install_task(0, input_task);
  EXPECT_FALSE(input_state.joystick_in_use);
  run_frame_pass();
  EXPECT_EQ(g_held.back(), 0);
  backend->set_joystick(1, right, true);
  run_frame_pass();
  EXPECT_EQ(g_held.back(), INPUT_RIGHT) << "a controller plugged in after the start is taken up";

  reset_frame_loop();
  backend->set_joystick(1, right, true);
  install_task(0, input_task);
  EXPECT_TRUE(input_state.joystick_in_use);
  run_frame_pass();
  EXPECT_EQ(g_held.back(), INPUT_RIGHT);
  // The zero axes of the failed reading must not reach the mask, which stays at the earlier right.
  backend->set_joystick(1, {0, 0, 0}, false);
  run_frame_pass();
  EXPECT_EQ(g_held.back(), INPUT_RIGHT) << "a failed reading keeps the last one";
}

TEST_F(FrameLoop, EdgeInputReportsEachNewCombinationOnce) {
  install_task(0, input_task);
  struct Step {
    std::vector<Key> keys;
    InputMask held, edge;
  };
  // An edge is the whole new mask, not just the added bits: X joining Z gives 0x30, not 0x20. KP9
  // after Up and Right gives the same 0x03, so it is no new combination, while Z counts again
  // after a release.
  const Step steps[] = {
      {{Key::Z}, 0x10, 0x10},         {{Key::Z}, 0x10, 0},
      {{Key::Z, Key::X}, 0x30, 0x30}, {{Key::Z, Key::X}, 0x30, 0},
      {{}, 0, 0},                     {{Key::Z}, 0x10, 0x10},
      {{Key::Up, Key::Right}, 0x03, 0x03}, {{Key::KP9}, 0x03, 0},
  };
  for (const auto& s : steps) {
    std::bitset<platform::KEY_COUNT> keys;
    for (Key k : s.keys) keys.set(static_cast<size_t>(k));
    backend->set_keys(keys);
    run_frame_pass();
    EXPECT_EQ(g_held.back(), s.held);
    EXPECT_EQ(g_edges.back(), s.edge) << "after " << g_edges.size() << " frames";
  }
}

// Notes between slashes, blanks and commas give no byte, quoted characters stand for themselves,
// and -1 here means that nothing was decoded. A character that is no hex digit counts as 0 in a
// pair, so a lone CR followed by 2 gives 0x02.
TEST(FirstDecodedByte, FollowsTheDataFileEncoding) {
  auto bytes = [](std::string_view s) { return platform::Bytes(s.begin(), s.end()); };
  const std::pair<std::string_view, int> cases[] = {
      {"13", 0x13},        {"  A5 00", 0xA5},  {"a5", 0xA5},     {"0g", 0x00},
      {"/speed/ 20", 0x20}, {"\"A\"", 'A'},    {"/\"B\"/", 'B'}, {"\"\" 7f", 0x7F},
      {"", -1},            {"/only a note/", -1}, {" ,\r\n\t", -1},
      // Only CR LF is a newline: a lone CR starts a hex pair like any other character.
      {"\r\n20", 0x20},    {"\r20", 0x02},     {"\"\r\nx\"", '\n'},
  };
  for (auto [text, expected] : cases) {
    auto b = first_decoded_byte(bytes(text));
    EXPECT_EQ(b ? int(*b) : -1, expected) << text;
  }
}

}  // namespace

namespace {

// The byte is taken as signed: F0 is -16 and falls back to 19, while 00 is a valid speed of 0.
TEST(FrameSpeed, ComesFromCustomDatWithADefaultForMissingEmptyOrNegative) {
  const std::string dir = ::testing::TempDir() + "frame_speed_data_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const std::string saved = platform::data_dir();
  platform::set_data_dir(dir);
  const std::pair<std::optional<std::string_view>, int> cases[] = {
      {std::nullopt, 19}, {"", 19}, {"F0", 19}, {"20 ff", 32}, {"00", 0}, {"7F", 127}};
  for (auto [text, expected] : cases) {
    std::filesystem::remove(dir + "/custom.dat");
    if (text) std::ofstream(dir + "/custom.dat") << *text;
    // A value that no case expects, so a load that leaves the speed untouched is noticed.
    program.frame_speed = 5;
    load_frame_speed();
    EXPECT_EQ(program.frame_speed, expected) << (text ? *text : "(missing)");
  }
  program.frame_speed = 32;
  EXPECT_EQ(frame_period_ms(), 56u);
  program.frame_speed = 19;
  EXPECT_EQ(frame_period_ms(), 33u);
  platform::set_data_dir(saved);
}

}  // namespace

namespace {

// A signal in the middle of a turn: the loop runs on, with no key held, until the game is between
// turns, and never longer than EXIT_WAIT_FRAMES frames.
TEST_F(FrameLoop, ASignalMidTurnLetsTheTurnFinishWithNoKeysHeld) {
  struct Case {
    size_t between_after;  // frames until the game is between turns
    size_t frames;         // frames the loop runs after the signal
  } cases[] = {{0, 0}, {5, 5}, {1000000, EXIT_WAIT_FRAMES}};
  platform::install_termination_handlers();
  for (const Case& c : cases) {
    // Runs the fixture's setup again, so that a case starts with a reset loop, a new backend and
    // an empty g_held.
    SetUp();
    std::bitset<platform::KEY_COUNT> keys;
    keys.set(static_cast<size_t>(Key::Up)).set(static_cast<size_t>(Key::Z));
    backend->set_keys(keys);
    install_task(0, input_task);
    set_exit_waits_for([&c] { return g_held.size() >= c.between_after; });
    // The signal is already pending when the loop starts, so the frames counted below are those
    // run while waiting for the exit. With 0 the condition holds at once and no frame runs.
    std::raise(SIGTERM);
    run_frame_loop();
    platform::clear_termination_signal();
    EXPECT_EQ(g_held.size(), c.frames) << c.between_after;
    for (InputMask m : g_held) EXPECT_EQ(m, 0) << c.between_after;
  }
}

}  // namespace
