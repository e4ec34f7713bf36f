/*
 * Gathers keyboard and joystick state into the shared input_state; sample_input computes
 * frame_mask, set_frame_input may overwrite it afterwards, and both readers take it from there.
 */
#include "app/input.h"

#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "platform/platform.h"

InputState input_state;

void probe_joystick() {
  auto& b = platform::backend();
  platform::JoystickReading first;
  // The count is tested first, so no read is tried without a device.
  input_state.joystick_in_use = b.joystick_count() > 0 && b.read_joystick(first);
  if (input_state.joystick_in_use) input_state.joystick = first;
}

void sample_input() {
  auto& b = platform::backend();
  // Read on every frame, in use or not; a failed reading keeps the last one.
  auto& in = input_state;
  platform::JoystickReading reading = in.joystick;
  if (b.read_joystick(reading)) in.joystick = reading;
  in.joystick_mask = joystick_mask(in.joystick);
  in.keyboard_mask = keyboard_mask([&b](platform::Key k) { return b.key_down(k); });
  in.frame_mask = in.keyboard_mask | (in.joystick_in_use ? in.joystick_mask : 0);
}

void set_frame_input(InputMask mask) { input_state.frame_mask = mask; }

void reset_input() { input_state = InputState{}; }

InputMask read_input() { return input_state.frame_mask; }

InputMask read_input_edge() {
  const InputMask now = read_input();
  // Going from 0x10 to 0x11 returns the whole 0x11, not only the new bit; a release to 0 is stored
  // too, so pressing the same key again counts as a change.
  if (now == input_state.last_edge) return 0;
  input_state.last_edge = now;
  return now;
}
