// What the paced frame loop keeps between its passes, for the program's whole run; never saved.
// The program hangs its observer and exit condition here; the first task installation starts
// the clock.
#pragma once

#include <cstdint>
#include <functional>

#include "app/help_screen.h"
#include "app/input_mask.h"

// What the program hangs around the loop: scripted keys, recordings, screenshots, dumps and
// the --frames limit. Every member may be empty.
struct FrameObserver {
  // Before the input of frame `frame` is sampled (scripted keys are set here).
  std::function<void(uint64_t frame)> before_input;
  // After sampling: returns the mask the frame really uses (a replay substitutes its own; a
  // recording writes it down).
  std::function<InputMask(uint64_t frame, InputMask sampled)> input;
  // After the tasks of frame `frame` ran.
  std::function<void(uint64_t frame)> after_frame;
  // True when the loop should end now (checked at the end of every pass).
  std::function<bool()> stop;
};

struct FrameLoopState {
  FrameObserver observer;
  // After a signal, the loop ends once this holds (empty: at once); see set_exit_waits_for.
  std::function<bool()> between_turns;
  // Frames the loop still waits for `between_turns`; -1 until a signal asks to end in the middle
  // of a turn.
  int exit_frames_left = -1;
  // The save made when the close button or the overlay's Quit ends the game (empty: none).
  std::function<bool()> close_saves;
  std::function<HelpScreen()> help_screen;
  // When the last frame ran (milliseconds of the platform clock); the loop paces by it.
  uint32_t last_frame_time = 0;
};
extern FrameLoopState frame_loop_state;
