// Keyboard keys and controller buttons by a platform-neutral number and a readable name, for the
// bindings in settings.ini and the controls screen. Keys are numbered as the USB keyboard usage
// table numbers them (the numbers SDL's scancodes use too); buttons as a game controller's
// standard layout (A, B, X, Y, Back, Guide, Start, the stick presses, the shoulders, the D-pad).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform {

using KeyCode = uint16_t;
constexpr int KEY_CODE_COUNT = 256;

// "Z", "Space", "Up", "KP8", "LShift", ...; "" for a key without a name here.
std::string_view key_code_name(KeyCode code);
// The code of a name, any case ("space", "SPACE"); nothing for an unknown name.
std::optional<KeyCode> key_code_by_name(std::string_view name);
// The key code of one of the game's keys (Shift is the left one, Enter the main one).
KeyCode key_code_of(Key key);

enum class PadButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};
constexpr int PAD_BUTTON_COUNT = static_cast<int>(PadButton::Count);
std::string_view pad_button_name(PadButton b);
std::optional<PadButton> pad_button_by_name(std::string_view name);

}  // namespace platform
