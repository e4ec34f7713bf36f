// The frame loop's side of the input mask: probing joystick 0 once, sampling once per frame.
#pragma once

#include "app/input_mask.h"
#include "platform/platform.h"

// The sampled input, for the program's whole run; never saved.
struct InputState {
  // Decided by probe_joystick; a joystick not in use is still read, its mask ignored.
  bool joystick_in_use = false;
  // The last successful reading of joystick 0.
  platform::JoystickReading joystick{};
  InputMask keyboard_mask = 0;
  InputMask joystick_mask = 0;
  // The mask this frame uses (what read_input gives).
  InputMask frame_mask = 0;
  // What read_input_edge returned last.
  InputMask last_edge = 0;
  // Bits kept from the game until they are let go: keys pressed for the overlay and still held
  // when it closed.
  InputMask held_back = 0;
};
extern InputState input_state;

// Decides whether joystick 0 is in use (a device exists and its first reading succeeds); a
// controller plugged in later is taken up by sample_input.
void probe_joystick();
// Reads joystick 0 (kept on failure), then the keyboard under active_bindings, and fixes this
// frame's mask.
void sample_input();
// The keyboard and joystick as they are now, under active_bindings, without touching the state.
InputMask sample_raw_input();
// Keeps the bits in `mask` from the game until each is let go.
void hold_back_until_released(InputMask mask);
// Replaces this frame's mask (a replay feeds its recorded masks this way).
void set_frame_input(InputMask mask);
// Back to the start-up state: no joystick, empty masks, last edge value 0.
void reset_input();
