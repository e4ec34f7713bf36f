/*
 * Gathers keyboard and joystick into one mask per frame, kept in input_state. sample_input() has
 * to run before read_input() for the mask to be fresh; set_frame_input() may then replace it, and
 * later readers in that frame see the replacement.
 */
#include "app/input.h"

#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "platform/platform.h"

InputState input_state;

namespace {

InputMask keyboard_now(const platform::Backend& b) {
  return bound_keyboard_mask(active_bindings, [&b](platform::KeyCode c) { return b.key_code_down(c); });
}

}  // namespace

void probe_joystick() {
  auto& b = platform::backend();
  platform::JoystickReading first;
  input_state.joystick_in_use = b.joystick_count() > 0 && b.read_joystick(first);
  if (input_state.joystick_in_use) input_state.joystick = first;
}

void sample_input() {
  auto& b = platform::backend();
  // Read on every frame, in use or not; a failed reading keeps the last one.
  auto& in = input_state;
  platform::JoystickReading reading = in.joystick;
  const bool read = b.read_joystick(reading);
  if (read) in.joystick = reading;
  // A controller plugged in after the start drives the game from its first good reading on.
  if (read && !in.joystick_in_use && b.joystick_count() > 0) in.joystick_in_use = true;
  in.joystick_mask = joystick_mask(in.joystick, active_bindings);
  in.keyboard_mask = keyboard_now(b);
  const InputMask held = in.keyboard_mask | (in.joystick_in_use ? in.joystick_mask : 0);
  // A held-back bit is dropped once its input is released, so the next press counts again.
  in.held_back &= held;
  in.frame_mask = held & ~in.held_back;
}

// Stores nothing and ignores held_back, so a call leaves the frame's mask as it was.
InputMask sample_raw_input() {
  auto& b = platform::backend();
  platform::JoystickReading reading = input_state.joystick;
  const bool read = b.read_joystick(reading);
  const bool joystick = input_state.joystick_in_use || (read && b.joystick_count() > 0);
  return keyboard_now(b) | (joystick ? joystick_mask(reading, active_bindings) : 0);
}

void hold_back_until_released(InputMask mask) { input_state.held_back |= mask; }

void set_frame_input(InputMask mask) { input_state.frame_mask = mask; }

void reset_input() { input_state = InputState{}; }

InputMask read_input() { return input_state.frame_mask; }

// Going from right to right plus A returns both bits. Releasing everything returns 0 but is
// remembered, so the same press counts again afterwards.
InputMask read_input_edge() {
  const InputMask now = read_input();
  if (now == input_state.last_edge) return 0;
  input_state.last_edge = now;
  return now;
}
