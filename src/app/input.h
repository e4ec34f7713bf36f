// The input mask sampled once per frame from the keyboard and joystick 0, as the game reads it.
#pragma once

#include "app/input_mask.h"

// The held mask for this frame; no side effect.
InputMask read_input();
// The held mask when it differs from the last value this returned, else 0.
InputMask read_input_edge();
