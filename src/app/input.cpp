#include "app/input.h"

#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "platform/platform.h"

namespace {

bool g_joystick_in_use = false;
platform::JoystickReading g_joystick;
InputMask g_keyboard_mask = 0;
InputMask g_joystick_mask = 0;
InputMask g_frame_mask = 0;
InputMask g_last_edge = 0;

}  // namespace

void probe_joystick() {
  auto& b = platform::backend();
  platform::JoystickReading first;
  g_joystick_in_use = b.joystick_count() > 0 && b.read_joystick(first);
  if (g_joystick_in_use) g_joystick = first;
}

bool joystick_in_use() { return g_joystick_in_use; }

void sample_input() {
  auto& b = platform::backend();
  // Read on every frame, in use or not; a failed reading keeps the last one.
  platform::JoystickReading reading = g_joystick;
  if (b.read_joystick(reading)) g_joystick = reading;
  g_joystick_mask = joystick_mask(g_joystick);
  g_keyboard_mask = keyboard_mask([&b](platform::Key k) { return b.key_down(k); });
  g_frame_mask = g_keyboard_mask | (g_joystick_in_use ? g_joystick_mask : 0);
}

void set_frame_input(InputMask mask) { g_frame_mask = mask; }

void reset_input() {
  g_joystick_in_use = false;
  g_joystick = {};
  g_keyboard_mask = g_joystick_mask = g_frame_mask = g_last_edge = 0;
}

InputMask read_input() { return g_frame_mask; }

InputMask read_input_edge() {
  const InputMask now = read_input();
  if (now == g_last_edge) return 0;
  g_last_edge = now;
  return now;
}
