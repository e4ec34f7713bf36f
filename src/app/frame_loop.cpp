#include "app/frame_loop.h"

#include <cstdio>

#include "app/input_sampling.h"
#include "app/overlay.h"
#include "gfx/engine_assets.h"
#include "platform/platform.h"
#include "platform/signals.h"

FrameLoopState frame_loop_state;

namespace {

bool due(uint32_t now, uint32_t last, uint32_t period) {
  // Unsigned, as the millisecond timer is: a wrapped timer (now < last) runs a frame at once.
  return now > last + period || now < last;
}

bool should_end() {
  auto& loop = frame_loop_state;
  if (program.quit_requested || (loop.observer.stop && loop.observer.stop())) return true;
  if (!platform::backend().termination_requested()) return false;
  if (overlay_is_open()) close_overlay();
  if (loop.between_turns && !loop.between_turns()) {
    if (loop.exit_frames_left < 0) loop.exit_frames_left = EXIT_WAIT_FRAMES;
    // A turn that never ends saves nothing; the exit sequence says so.
    return loop.exit_frames_left == 0;
  }
  if (platform::close_requested() && loop.close_saves && !loop.close_saves()) {
    // As the quit prompt: the player is told and plays on (or tries again).
    platform::cancel_close();
    loop.exit_frames_left = -1;
    show_save_failed_notice();
    return false;
  }
  return true;
}

}  // namespace

void set_frame_observer(FrameObserver observer) { frame_loop_state.observer = std::move(observer); }

void set_close_saves_with(std::function<bool()> save) { frame_loop_state.close_saves = std::move(save); }

void set_help_screen(std::function<HelpScreen()> screen) { frame_loop_state.help_screen = std::move(screen); }

void set_exit_waits_for(std::function<bool()> between_turns) {
  frame_loop_state.between_turns = std::move(between_turns);
  frame_loop_state.exit_frames_left = -1;
}

uint32_t frame_period_ms() {
  const int speed = program.frame_speed < 0 ? DEFAULT_FRAME_SPEED : program.frame_speed;
  return static_cast<uint32_t>(7 * speed / 4);
}

bool run_frame_pass() {
  auto& b = platform::backend();
  auto& loop = frame_loop_state;
  b.pump_one_event();
  const uint32_t period = frame_period_ms();
  // Give the processor away until the next frame is due instead of polling the clock; the
  // backend wakes early when an event arrives, and the check below decides as before.
  if (const uint32_t before = b.ticks_ms(); !due(before, loop.last_frame_time, period))
    b.idle(loop.last_frame_time + period + 1 - before);
  const uint32_t now = b.ticks_ms();
  if (due(now, loop.last_frame_time, period) &&
      (overlay_is_open() || (loop.exit_frames_left < 0 && overlay_requested()))) {
    // The game stands still: none of its frames, input, random draws or observers run.
    if (!overlay_is_open()) open_overlay(loop.help_screen ? loop.help_screen() : HelpScreen::Title);
    overlay_frame();
    loop.last_frame_time = now;
  } else if (due(now, loop.last_frame_time, period)) {
    if (loop.observer.before_input) loop.observer.before_input(program.frame_counter);
    sample_input();
    InputMask mask = read_input();
    if (loop.exit_frames_left > 0) {
      // Finishing the turn only: no key may start another.
      mask = 0;
      set_frame_input(0);
      --loop.exit_frames_left;
    }
    if (loop.observer.input) set_frame_input(loop.observer.input(program.frame_counter, mask));
    const uint64_t frame = program.frame_counter;
    frame_tick();
    loop.last_frame_time = now;
    if (loop.observer.after_frame) loop.observer.after_frame(frame);
  }
  return should_end();
}

void run_frame_loop() {
  if (should_end()) return;
  while (!run_frame_pass()) {
  }
}

std::optional<uint8_t> first_decoded_byte(const platform::Bytes& text) {
  auto digit = [](uint8_t c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
  };
  // The file is read as text: CR LF is one newline, a lone CR is an ordinary character.
  auto crlf = [&text](size_t i) { return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'; };
  bool comment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (crlf(i)) ++i;
    const uint8_t c = text[i];
    if (c == '"') {
      // A quoted string: its first byte, if it has one, is the first byte of the table.
      if (i + 1 < text.size() && text[i + 1] != '"') return crlf(i + 1) ? '\n' : text[i + 1];
      ++i;
      continue;
    }
    if (c == '/') {
      comment = !comment;
      continue;
    }
    if (comment || c == ' ' || c == '\t' || c == '\n' || c == ',') continue;
    const uint8_t low = i + 1 < text.size() ? text[i + 1] : 0;
    return static_cast<uint8_t>(digit(c) << 4 | digit(low));
  }
  return std::nullopt;
}

void load_frame_speed() {
  auto bytes = platform::read_file(DATA_CUSTOM_FILE);
  std::optional<uint8_t> first;
  if (bytes) first = first_decoded_byte(*bytes);
  const int8_t speed = first ? static_cast<int8_t>(*first) : int8_t{-1};
  if (!first || speed < 0) {
    std::fprintf(stderr, "porutika: %s, using the frame speed %d (about 30 frames a second)\n",
                 !bytes ? "no \"custom.dat\"" : !first ? "\"custom.dat\" is empty"
                                                       : "the frame speed in \"custom.dat\" is negative",
                 DEFAULT_FRAME_SPEED);
    program.frame_speed = DEFAULT_FRAME_SPEED;
    return;
  }
  program.frame_speed = speed;
}

void reset_frame_loop() {
  reset_tasks();
  reset_input();
  reset_overlay();
  frame_loop_state = FrameLoopState{};
  program.frame_speed = DEFAULT_FRAME_SPEED;
}
