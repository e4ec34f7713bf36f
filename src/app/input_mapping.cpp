/*
 * Turns key and joystick states into mask bits and keeps nothing between calls. keyboard_mask asks
 * the given function about each key and ORs together what key_bits gives for those held.
 */
#include "app/input_mapping.h"

using platform::Key;

InputMask key_bits(Key key) {
  switch (key) {
    case Key::KP1: return INPUT_DOWN | INPUT_LEFT;
    case Key::KP3: return INPUT_RIGHT | INPUT_DOWN;
    case Key::KP7: return INPUT_UP | INPUT_LEFT;
    case Key::KP9: return INPUT_UP | INPUT_RIGHT;
    case Key::KP8: case Key::Up: return INPUT_UP;
    case Key::KP6: case Key::Right: return INPUT_RIGHT;
    case Key::KP2: case Key::Down: return INPUT_DOWN;
    case Key::KP4: case Key::Left: return INPUT_LEFT;
    case Key::Z: case Key::Space: return INPUT_A;
    case Key::X: case Key::Enter: return INPUT_B;
    case Key::C: case Key::Escape: return INPUT_C;
    case Key::V: case Key::Shift: return INPUT_D;
    // These add no bits; Count is listed beside KP5 so that the switch names it too.
    case Key::KP5: case Key::Count: break;
  }
  return 0;
}

InputMask keyboard_mask(const std::function<bool(Key)>& key_down) {
  InputMask mask = 0;
  for (int k = 0; k < platform::KEY_COUNT; ++k) {
    const auto key = static_cast<Key>(k);
    if (key_down(key)) mask |= key_bits(key);
  }
  return mask;
}

InputMask joystick_mask(const platform::JoystickReading& r) {
  InputMask mask = 0;
  if (r.buttons & 1) mask |= INPUT_A;
  if (r.buttons & 2) mask |= INPUT_C;
  if (r.buttons & 4) mask |= INPUT_B;
  if (r.buttons & 8) mask |= INPUT_D;
  // Values from 21846 to 43689 leave the axis centred: x = 32768 adds neither bit, x = 21845 adds
  // INPUT_LEFT. One axis can never give both opposite directions, while Left and Right held on the
  // keyboard give 0x0A.
  if (r.x <= 21845) mask |= INPUT_LEFT;
  else if (r.x >= 43690) mask |= INPUT_RIGHT;
  if (r.y <= 21845) mask |= INPUT_UP;
  else if (r.y >= 43690) mask |= INPUT_DOWN;
  return mask;
}
