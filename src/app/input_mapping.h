// How keys and joystick 0 turn into the bits of the input mask.
#pragma once

#include <functional>

#include "app/input_mask.h"
#include "platform/platform.h"

// The bits every key adds while it is down; several keys add up (Up + Right = KP9 = 0x03).
InputMask key_bits(platform::Key key);
InputMask keyboard_mask(const std::function<bool(platform::Key)>& key_down);
// Buttons 1..4 give A, C, B, D; each axis counts at 21845 or below and at 43690 or above.
InputMask joystick_mask(const platform::JoystickReading& reading);
