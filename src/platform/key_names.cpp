/*
 * Translates between key codes, button values and names by searching two constant tables. Names
 * read from text match in any case, and a few extra spellings are tried once the table has failed.
 * The game's own keys reach the same codes through a separate list, so key_code_of followed by
 * key_code_name gives a key's readable name.
 */
#include "platform/key_names.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

struct NamedKey {
  KeyCode code;
  const char* name;
};

// The keys a player may bind or sees named; every other code has no name.
constexpr NamedKey kKeys[] = {
    {4, "A"}, {5, "B"}, {6, "C"}, {7, "D"}, {8, "E"}, {9, "F"}, {10, "G"}, {11, "H"}, {12, "I"},
    {13, "J"}, {14, "K"}, {15, "L"}, {16, "M"}, {17, "N"}, {18, "O"}, {19, "P"}, {20, "Q"},
    {21, "R"}, {22, "S"}, {23, "T"}, {24, "U"}, {25, "V"}, {26, "W"}, {27, "X"}, {28, "Y"},
    {29, "Z"}, {30, "1"}, {31, "2"}, {32, "3"}, {33, "4"}, {34, "5"}, {35, "6"}, {36, "7"},
    {37, "8"}, {38, "9"}, {39, "0"}, {40, "Enter"}, {41, "Escape"}, {42, "Backspace"},
    {43, "Tab"}, {44, "Space"}, {45, "Minus"}, {46, "Equals"}, {47, "LeftBracket"},
    {48, "RightBracket"}, {49, "Backslash"}, {51, "Semicolon"}, {52, "Apostrophe"},
    {53, "Grave"}, {54, "Comma"}, {55, "Period"}, {56, "Slash"}, {57, "CapsLock"}, {58, "F1"},
    {59, "F2"}, {60, "F3"}, {61, "F4"}, {62, "F5"}, {63, "F6"}, {64, "F7"}, {65, "F8"},
    {66, "F9"}, {67, "F10"}, {68, "F11"}, {69, "F12"}, {73, "Insert"}, {74, "Home"},
    {75, "PageUp"}, {76, "Delete"}, {77, "End"}, {78, "PageDown"}, {79, "Right"}, {80, "Left"},
    {81, "Down"}, {82, "Up"}, {84, "KPDivide"}, {85, "KPMultiply"}, {86, "KPMinus"},
    {87, "KPPlus"}, {88, "KPEnter"}, {89, "KP1"}, {90, "KP2"}, {91, "KP3"}, {92, "KP4"},
    {93, "KP5"}, {94, "KP6"}, {95, "KP7"}, {96, "KP8"}, {97, "KP9"}, {98, "KP0"},
    {99, "KPPeriod"}, {135, "Ro"}, {136, "KatakanaHiragana"}, {137, "Yen"}, {138, "Henkan"},
    {139, "Muhenkan"}, {224, "LCtrl"}, {225, "LShift"}, {226, "LAlt"}, {227, "LGui"},
    {228, "RCtrl"}, {229, "RShift"}, {230, "RAlt"}, {231, "RGui"},
};

// The index is the PadButton value, so the order must follow that enum. A list that is too short
// still compiles and leaves null pointers at its end.
constexpr const char* kButtons[PAD_BUTTON_COUNT] = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick",
    "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};

bool same_name(std::string_view a, std::string_view b) {
  // Equal lengths let the loop index both names by the size of the first.
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for a negative char, which a byte above 127 can be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string_view key_code_name(KeyCode code) {
  for (const auto& k : kKeys)
    if (k.code == code) return k.name;
  return {};
}

// The extra spellings work one way only: "shift" gives 225, which key_code_name turns back into
// "LShift".
std::optional<KeyCode> key_code_by_name(std::string_view name) {
  for (const auto& k : kKeys)
    if (same_name(k.name, name)) return k.code;
  // What people call the keys the game's own key names call otherwise.
  if (same_name(name, "Shift")) return 225;
  if (same_name(name, "Return")) return 40;
  if (same_name(name, "Esc")) return 41;
  return std::nullopt;
}

KeyCode key_code_of(Key key) {
  // Indexed by the Key value, so a reordered Key needs the same order here.
  static constexpr std::array<KeyCode, KEY_COUNT> kCodes = {
      82, 81, 80, 79,                      // Up, Down, Left, Right
      89, 90, 91, 92, 93, 94, 95, 96, 97,  // KP1 ... KP9
      29, 27, 6, 25, 44, 40, 41, 225,      // Z, X, C, V, Space, Enter, Escape, Shift
  };
  const auto i = static_cast<size_t>(key);
  // 0 has no entry in kKeys, so a value out of range ends up with an empty name.
  return i < kCodes.size() ? kCodes[i] : 0;
}

std::string_view pad_button_name(PadButton b) {
  // The Count value itself is out of range too and gets an empty name.
  const auto i = static_cast<size_t>(b);
  return i < PAD_BUTTON_COUNT ? kButtons[i] : "";
}

std::optional<PadButton> pad_button_by_name(std::string_view name) {
  for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
    if (same_name(kButtons[i], name)) return static_cast<PadButton>(i);
  // "Select" is accepted for Back, whose own name stays "Back" when shown.
  if (same_name(name, "Select")) return PadButton::Back;
  return std::nullopt;
}

}  // namespace platform
