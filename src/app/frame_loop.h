// The paced frame loop: each pass handles at most one window event and, once the frame period has
// passed, samples the input and runs the frame tasks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/frame_loop_state.h"
#include "app/help_screen.h"
#include "app/input.h"
#include "app/tasks.h"
#include "platform/files.h"

void set_frame_observer(FrameObserver observer);

// After SIGINT or SIGTERM the loop runs on until `between_turns` holds, with no keys held and for
// at most EXIT_WAIT_FRAMES frames (about five seconds), so that the exit saves a state the game
// reaches between turns. Empty: a signal ends the loop at once.
constexpr int EXIT_WAIT_FRAMES = 150;
void set_exit_waits_for(std::function<bool()> between_turns);

// The window's close button and the overlay's Quit end the game like a signal, but their save is
// made here, between turns, while the game can still say that it failed and go on: `save` false
// keeps the game running with the overlay's notice. Empty: nothing saved here.
void set_close_saves_with(std::function<bool()> save);
// Which screen the game shows, for the overlay's key list. Empty: the title's.
void set_help_screen(std::function<HelpScreen()> screen);

// Runs passes until the game or a signal asks to quit; the exit sequence is the caller's.
void run_frame_loop();
// One pass: handles one event, idles until the next frame is due (or an event comes), runs
// the frame if it is due. True when the loop should end.
bool run_frame_pass();

// The first decoded byte of a "custom.dat" text (hex pairs, quoted strings, /comments/);
// nothing when the text decodes to no byte at all.
std::optional<uint8_t> first_decoded_byte(const platform::Bytes& text);
// Sets frame_speed from "custom.dat"; a missing or empty file or a negative speed gives
// DEFAULT_FRAME_SPEED, said once on stderr.
void load_frame_speed();
// floor(7 * frame_speed / 4) milliseconds; frame_speed is never negative once loaded.
uint32_t frame_period_ms();

// Back to the start-up state (tests): empty slots, first installation pending, counters at 0,
// no observer, the default frame speed.
void reset_frame_loop();
