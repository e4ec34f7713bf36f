// How keys and joystick 0 turn into the bits of the input mask. The eight game inputs (four
// directions, four buttons) each have a list of keyboard keys and of controller buttons the player
// can change; the keypad's diagonals, a plain joystick's buttons 1 ... 4 and the sticks are fixed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/input_mask.h"
#include "platform/key_names.h"
#include "platform/platform.h"

constexpr int GAME_INPUT_COUNT = 8;
// In the order the controls screen lists them; input i sets the bit game_input_bit(i).
enum GameInput { GAME_UP, GAME_DOWN, GAME_LEFT, GAME_RIGHT, GAME_CONFIRM, GAME_SECOND, GAME_CANCEL, GAME_MODIFIER };
InputMask game_input_bit(int input);

struct Bindings {
  std::array<std::vector<platform::KeyCode>, GAME_INPUT_COUNT> keys;
  std::array<std::vector<platform::PadButton>, GAME_INPUT_COUNT> buttons;
  bool operator==(const Bindings&) const = default;
};
// Arrows and keypad 8 2 4 6, Z Space, X Enter, C Escape, V Shift; the pad's D-pad, A, X, B, Y.
const Bindings& default_bindings();

// The bindings the running game reads; the defaults until the settings are loaded.
extern Bindings active_bindings;

// Keys that stay the window's own or the overlay's, and the fixed keypad diagonals: never bound.
bool key_can_be_bound(platform::KeyCode code);
bool button_can_be_bound(platform::PadButton button);

// Puts `code` at place `at` of input `input`'s keys (at == size appends). A key another input
// held is swapped: that input gets the key it replaces; when nothing is replaced it loses the key,
// unless it was its only one (then nothing changes and the answer is false). False too, nothing
// changed, for a key that cannot be bound.
bool bind_key(Bindings& b, int input, size_t at, platform::KeyCode code);
bool bind_button(Bindings& b, int input, size_t at, platform::PadButton button);

// "Z, Space" and back; names any case. False for an unknown or unbindable name, or no name.
std::string key_list_text(const std::vector<platform::KeyCode>& keys);
std::string button_list_text(const std::vector<platform::PadButton>& buttons);
bool parse_key_list(std::string_view text, std::vector<platform::KeyCode>& out);
bool parse_button_list(std::string_view text, std::vector<platform::PadButton>& out);

// The bits every key adds while it is down under the default keys; several keys add up
// (Up + Right = KP9 = 0x03).
InputMask key_bits(platform::Key key);
InputMask keyboard_mask(const std::function<bool(platform::Key)>& key_down);
// The mask of the keyboard under `b`, given which key codes are down.
InputMask bound_keyboard_mask(const Bindings& b, const std::function<bool(platform::KeyCode)>& down);
// A plain joystick: buttons 1..4 give A, C, B, D; each axis counts at 21845 or below and at 43690
// or above. A game controller: its bound buttons, and the left stick for the directions.
InputMask joystick_mask(const platform::JoystickReading& reading, const Bindings& b = default_bindings());
