// The frame loop's side of the input mask: probing joystick 0 once, sampling once per frame.
#pragma once

#include "app/input_mask.h"

// Decides once whether joystick 0 is in use (a device exists and its first reading succeeds).
void probe_joystick();
bool joystick_in_use();
// Reads joystick 0 (kept on failure), then the keyboard, and fixes this frame's mask.
void sample_input();
// Replaces this frame's mask (a replay feeds its recorded masks this way).
void set_frame_input(InputMask mask);
// Back to the start-up state: no joystick, empty masks, last edge value 0.
void reset_input();
