/*
 * Connects physical keys and pad buttons with the game's inputs, through one list of keys and one
 * list of buttons per input. The mask functions combine the bits of whatever is down, while
 * binding edits the lists and moves a key or button away from any other input that had it. Lists
 * written as text pass the same tests as single bindings. The keypad diagonals stand outside the
 * lists and act under any bindings.
 */
#include "app/input_mapping.h"

#include <algorithm>
#include <cstddef>

using platform::Key;
using platform::KeyCode;
using platform::PadButton;

// A copy, so edits here leave the defaults as they were. Going through the function also makes
// sure the defaults exist before they are copied, whatever the order of static initialization.
Bindings active_bindings = default_bindings();

namespace {

constexpr KeyCode KP1 = 89, KP3 = 91, KP5 = 93, KP7 = 95, KP9 = 97;

// Each keypad diagonal and the two directions it stands for.
struct Diagonal {
  KeyCode code;
  InputMask bits;
};
// key_can_be_bound() refuses these codes, since a bound one would still set its two directions as
// well.
constexpr Diagonal kDiagonals[] = {
    {KP1, INPUT_DOWN | INPUT_LEFT},
    {KP3, INPUT_RIGHT | INPUT_DOWN},
    {KP7, INPUT_UP | INPUT_LEFT},
    {KP9, INPUT_UP | INPUT_RIGHT},
};

Bindings make_defaults() {
  using platform::key_code_of;
  Bindings b;
  b.keys[GAME_UP] = {key_code_of(Key::Up), key_code_of(Key::KP8)};
  b.keys[GAME_DOWN] = {key_code_of(Key::Down), key_code_of(Key::KP2)};
  b.keys[GAME_LEFT] = {key_code_of(Key::Left), key_code_of(Key::KP4)};
  b.keys[GAME_RIGHT] = {key_code_of(Key::Right), key_code_of(Key::KP6)};
  b.keys[GAME_CONFIRM] = {key_code_of(Key::Z), key_code_of(Key::Space)};
  b.keys[GAME_SECOND] = {key_code_of(Key::X), key_code_of(Key::Enter), 88 /* keypad Enter */};
  b.keys[GAME_CANCEL] = {key_code_of(Key::C), key_code_of(Key::Escape)};
  b.keys[GAME_MODIFIER] = {key_code_of(Key::V), key_code_of(Key::Shift), 229 /* right Shift */};
  b.buttons[GAME_UP] = {PadButton::DPadUp};
  b.buttons[GAME_DOWN] = {PadButton::DPadDown};
  b.buttons[GAME_LEFT] = {PadButton::DPadLeft};
  b.buttons[GAME_RIGHT] = {PadButton::DPadRight};
  // A plain joystick's buttons 1 ... 4 in the places a controller's A, B, X, Y have.
  b.buttons[GAME_CONFIRM] = {PadButton::A};
  b.buttons[GAME_SECOND] = {PadButton::X};
  b.buttons[GAME_CANCEL] = {PadButton::B};
  b.buttons[GAME_MODIFIER] = {PadButton::Y};
  return b;
}

// Puts value at place at of one input's list, or appends it when at is past the end, and takes it
// from the other inputs. With the default keys, X put at place 0 of GAME_CONFIRM makes that list
// X, Space, and GAME_SECOND gets Z where X stood. Appending X would instead just remove it from
// GAME_SECOND. When false is returned, no list has changed.
template <typename T>
bool bind(std::array<std::vector<T>, GAME_INPUT_COUNT>& lists, int input, size_t at, T value) {
  auto& mine = lists[input];
  at = std::min(at, mine.size());
  const bool replacing = at < mine.size();
  if (auto it = std::find(mine.begin(), mine.end(), value); it != mine.end()) {
    // Already one of this input's: moved to the place asked for, trading with what stood there.
    if (replacing) std::iter_swap(it, mine.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }
  const T old = replacing ? mine[at] : T{};
  // Taken from another input without giving one back would leave it without any: refused.
  for (int other = 0; other < GAME_INPUT_COUNT; ++other)
    if (other != input && !replacing && lists[other].size() == 1 && lists[other][0] == value) return false;
  for (int other = 0; other < GAME_INPUT_COUNT; ++other) {
    if (other == input) continue;
    auto& list = lists[other];
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) continue;
    // A list that already holds old loses value instead of getting old twice, and old remains in
    // it. When appending, the check above has made sure that value isn't the list's single entry,
    // so no input ends up empty.
    if (replacing && std::find(list.begin(), list.end(), old) == list.end()) *it = old;
    else list.erase(it);
  }
  if (replacing) mine[at] = value;
  else mine.push_back(value);
  return true;
}

template <typename T, typename Name>
std::string list_text(const std::vector<T>& list, Name name) {
  std::string out;
  for (const T& v : list) {
    if (!out.empty()) out += ", ";
    out += name(v);
  }
  return out;
}

// Fills out only when every name is accepted, so one unknown or reserved name leaves the old list
// standing. Repeats are dropped. A comma at the very end is accepted, because the remaining text
// is then empty and the loop stops; an empty text fails.
template <typename T, typename Parse>
bool parse_list(std::string_view text, std::vector<T>& out, Parse parse) {
  std::vector<T> list;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    const auto v = parse(name);
    if (!v) return false;
    if (std::find(list.begin(), list.end(), *v) == list.end()) list.push_back(*v);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  if (list.empty()) return false;
  out = std::move(list);
  return true;
}

}  // namespace

// The table is indexed by the GAME_ constants, so its order must follow theirs. An index outside
// gives 0, which adds nothing to a mask.
InputMask game_input_bit(int input) {
  static constexpr InputMask kBits[GAME_INPUT_COUNT] = {INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT,
                                                        INPUT_A,  INPUT_B,    INPUT_C,    INPUT_D};
  return input >= 0 && input < GAME_INPUT_COUNT ? kBits[input] : 0;
}

const Bindings& default_bindings() {
  static const Bindings defaults = make_defaults();
  return defaults;
}

// Refuses codes without a name, which key_list_text() couldn't spell out, and keys that the window
// or the diagonals already use.
bool key_can_be_bound(KeyCode code) {
  if (platform::key_code_name(code).empty()) return false;
  switch (code) {
    case 45: case 46: case 86: case 87:  // the volume steps
    case 16:                             // M, mute
    case 56:                             // "/", with Shift "?": the overlay
    case 58: case 68: case 69:           // F1, F11, F12
    case 226: case 230:                  // Alt, for Alt+Enter
    case KP1: case KP3: case KP5: case KP7: case KP9:
      return false;
    default: return true;
  }
}

bool button_can_be_bound(PadButton button) {
  return button != PadButton::Back && button != PadButton::Guide && button < PadButton::Count;
}

bool bind_key(Bindings& b, int input, size_t at, KeyCode code) {
  if (input < 0 || input >= GAME_INPUT_COUNT || !key_can_be_bound(code)) return false;
  return bind(b.keys, input, at, code);
}

bool bind_button(Bindings& b, int input, size_t at, PadButton button) {
  if (input < 0 || input >= GAME_INPUT_COUNT || !button_can_be_bound(button)) return false;
  return bind(b.buttons, input, at, button);
}

std::string key_list_text(const std::vector<KeyCode>& keys) {
  return list_text(keys, [](KeyCode c) { return std::string(platform::key_code_name(c)); });
}

std::string button_list_text(const std::vector<PadButton>& buttons) {
  return list_text(buttons, [](PadButton b) { return std::string(platform::pad_button_name(b)); });
}

bool parse_key_list(std::string_view text, std::vector<KeyCode>& out) {
  return parse_list(text, out, [](std::string_view name) -> std::optional<KeyCode> {
    const auto code = platform::key_code_by_name(name);
    return code && key_can_be_bound(*code) ? code : std::nullopt;
  });
}

bool parse_button_list(std::string_view text, std::vector<PadButton>& out) {
  return parse_list(text, out, [](std::string_view name) -> std::optional<PadButton> {
    const auto b = platform::pad_button_by_name(name);
    return b && button_can_be_bound(*b) ? b : std::nullopt;
  });
}

// One key down is enough for an input, hence the break. Opposite directions aren't sorted out:
// left and right held together set both bits.
InputMask bound_keyboard_mask(const Bindings& b, const std::function<bool(KeyCode)>& down) {
  InputMask mask = 0;
  for (int i = 0; i < GAME_INPUT_COUNT; ++i)
    for (KeyCode code : b.keys[i])
      if (down(code)) {
        mask |= game_input_bit(i);
        break;
      }
  for (const auto& d : kDiagonals)
    if (down(d.code)) mask |= d.bits;
  return mask;
}

// Looks in the default bindings, not in active_bindings, so the result stays the same after a
// rebinding.
InputMask key_bits(Key key) {
  const KeyCode code = platform::key_code_of(key);
  return bound_keyboard_mask(default_bindings(), [code](KeyCode c) { return c == code; });
}

InputMask keyboard_mask(const std::function<bool(Key)>& key_down) {
  InputMask mask = 0;
  for (int k = 0; k < platform::KEY_COUNT; ++k) {
    const auto key = static_cast<Key>(k);
    if (key_down(key)) mask |= key_bits(key);
  }
  return mask;
}

// A pad's buttons go through the bindings, a plain joystick's first four have fixed meanings, and
// the axes act for both.
InputMask joystick_mask(const platform::JoystickReading& r, const Bindings& b) {
  InputMask mask = 0;
  if (r.is_pad) {
    for (int i = 0; i < GAME_INPUT_COUNT; ++i)
      for (PadButton button : b.buttons[i])
        if (r.pad_buttons & (1u << static_cast<int>(button))) mask |= game_input_bit(i);
  } else {
    if (r.buttons & 1) mask |= INPUT_A;
    if (r.buttons & 2) mask |= INPUT_C;
    if (r.buttons & 4) mask |= INPUT_B;
    if (r.buttons & 8) mask |= INPUT_D;
  }
  // From 21846 to 43689 an axis counts as centred, so 32768 sets no direction.
  if (r.x <= 21845) mask |= INPUT_LEFT;
  else if (r.x >= 43690) mask |= INPUT_RIGHT;
  if (r.y <= 21845) mask |= INPUT_UP;
  else if (r.y >= 43690) mask |= INPUT_DOWN;
  return mask;
}
