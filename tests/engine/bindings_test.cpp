// Rebinding the game's inputs: a key another input had is swapped, never lost; the window's own
// keys, F1 and the keypad's diagonals cannot be taken; the defaults are the keys of old; the bound
// keys and buttons make the input mask.
#include <gtest/gtest.h>

#include "app/input_mapping.h"

namespace {

using platform::Key;
using platform::KeyCode;
using platform::PadButton;
using platform::key_code_of;

KeyCode code(const char* name) { return *platform::key_code_by_name(name); }

TEST(Bindings, TheDefaultsGiveTheMaskOfOld) {
  for (int k = 0; k < platform::KEY_COUNT; ++k) {
    const auto key = static_cast<Key>(k);
    const KeyCode c = key_code_of(key);
    EXPECT_EQ(bound_keyboard_mask(default_bindings(), [c](KeyCode d) { return d == c; }), key_bits(key))
        << platform::key_code_name(c);
  }
  EXPECT_EQ(bound_keyboard_mask(default_bindings(), [](KeyCode d) { return d == code("RShift") || d == code("KPEnter"); }),
            INPUT_D | INPUT_B);
}

TEST(Bindings, AKeyTakenFromAnotherInputIsSwapped) {
  const struct {
    const char* what;
    int input;
    size_t at;
    const char* key;
    bool taken;
    std::vector<KeyCode> confirm, cancel;
  } cases[] = {
      // C (cancel's first key) onto confirm's first place: cancel gets Z back.
      {"swap", GAME_CONFIRM, 0, "C", true, {code("C"), code("Space")}, {code("Z"), code("Escape")}},
      // Onto an empty place: cancel keeps Escape and loses C.
      {"append", GAME_CONFIRM, 2, "C", true, {code("Z"), code("Space"), code("C")}, {code("Escape")}},
      {"a new key", GAME_CONFIRM, 1, "Q", true, {code("Z"), code("Q")}, {code("C"), code("Escape")}},
      {"its own other key", GAME_CONFIRM, 0, "Space", true, {code("Space"), code("Z")}, {code("C"), code("Escape")}},
      {"F1", GAME_CONFIRM, 0, "F1", false, {code("Z"), code("Space")}, {code("C"), code("Escape")}},
      {"mute", GAME_CONFIRM, 0, "M", false, {code("Z"), code("Space")}, {code("C"), code("Escape")}},
      {"volume", GAME_CANCEL, 0, "Minus", false, {code("Z"), code("Space")}, {code("C"), code("Escape")}},
      {"a diagonal", GAME_CANCEL, 0, "KP7", false, {code("Z"), code("Space")}, {code("C"), code("Escape")}},
  };
  for (const auto& c : cases) {
    Bindings b = default_bindings();
    EXPECT_EQ(bind_key(b, c.input, c.at, code(c.key)), c.taken) << c.what;
    EXPECT_EQ(b.keys[GAME_CONFIRM], c.confirm) << c.what;
    EXPECT_EQ(b.keys[GAME_CANCEL], c.cancel) << c.what;
  }
  // The last key of an input is not taken without one given back.
  Bindings b = default_bindings();
  b.keys[GAME_CANCEL] = {code("C")};
  EXPECT_FALSE(bind_key(b, GAME_CONFIRM, 2, code("C")));
  EXPECT_EQ(b.keys[GAME_CANCEL], std::vector<KeyCode>{code("C")});
}

TEST(Bindings, ControllerButtonsSwapAndMakeTheMask) {
  Bindings b = default_bindings();
  EXPECT_TRUE(bind_button(b, GAME_CONFIRM, 0, PadButton::B));
  EXPECT_EQ(b.buttons[GAME_CONFIRM], std::vector<PadButton>{PadButton::B});
  EXPECT_EQ(b.buttons[GAME_CANCEL], std::vector<PadButton>{PadButton::A});
  EXPECT_FALSE(bind_button(b, GAME_CANCEL, 0, PadButton::Back)) << "Back opens the overlay";
  platform::JoystickReading r;
  r.is_pad = true;
  r.pad_buttons = 1u << static_cast<int>(PadButton::B) | 1u << static_cast<int>(PadButton::DPadLeft);
  EXPECT_EQ(joystick_mask(r, b), INPUT_A | INPUT_LEFT);
  EXPECT_EQ(joystick_mask(r, default_bindings()), INPUT_C | INPUT_LEFT);
  r.pad_buttons = 0;
  r.x = 65535;
  EXPECT_EQ(joystick_mask(r, b), INPUT_RIGHT) << "the left stick walks whatever the D-pad does";
}

TEST(Bindings, KeyListsByName) {
  std::vector<KeyCode> keys;
  EXPECT_TRUE(parse_key_list(" z ,SPACE, kp8 , Shift", keys));
  EXPECT_EQ(key_list_text(keys), "Z, Space, KP8, LShift");
  for (const char* bad : {"", " , ", "Z, NoKey", "F1", "Z, M"}) EXPECT_FALSE(parse_key_list(bad, keys)) << bad;
  std::vector<PadButton> buttons;
  EXPECT_FALSE(parse_button_list("a, leftshoulder, Select", buttons)) << "Select is Back, the overlay's";
  EXPECT_TRUE(parse_button_list("a, leftshoulder", buttons));
  EXPECT_EQ(button_list_text(buttons), "A, LeftShoulder");
}

}  // namespace
