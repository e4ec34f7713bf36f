#include "app/overlay.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "app/overlay_state.h"
#include "app/settings.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "platform/signals.h"

OverlayState overlay_state;

namespace {

using platform::KeyCode;
using platform::PadButton;

// About five seconds of the first start's hint, three of the notice (at 30 frames a second).
constexpr uint32_t HINT_FRAMES = 150;
constexpr uint32_t NOTICE_FRAMES = 90;
// A held direction repeats after this many overlay frames, then every REPEAT_EVERY.
constexpr uint32_t REPEAT_AFTER = 12;
constexpr uint32_t REPEAT_EVERY = 3;
// Waiting for a key to bind ends by itself after about eight seconds.
constexpr uint32_t WAIT_FRAMES = 240;
constexpr uint32_t REFUSED_FRAMES = 60;
constexpr KeyCode KEY_F1 = 58;

// The frame the overlay draws on: a copy of the screen as the game last showed it.
std::vector<uint16_t> g_frame;

uint32_t pad_bit(PadButton b) { return 1u << static_cast<int>(b); }

platform::JoystickReading read_pad() {
  platform::JoystickReading r = input_state.joystick;
  if (!platform::backend().read_joystick(r)) r = input_state.joystick;
  return r;
}

// What the overlay moves with: the game's own keys as bound, and always the arrows, Enter,
// Space, Escape and the D-pad, so that a player who bound himself into a corner can get out.
constexpr InputMask NAV_BITS = NAV_UP | NAV_DOWN | NAV_LEFT | NAV_RIGHT | NAV_OK | NAV_BACK;
constexpr InputMask NAV_DIRECTIONS = NAV_UP | NAV_DOWN | NAV_LEFT | NAV_RIGHT;

InputMask nav_bits_of_key(KeyCode code) {
  InputMask m = bound_keyboard_mask(active_bindings, [code](KeyCode c) { return c == code; }) & NAV_BITS;
  switch (code) {
    case 82: return m | NAV_UP;
    case 81: return m | NAV_DOWN;
    case 80: return m | NAV_LEFT;
    case 79: return m | NAV_RIGHT;
    case 40: case 88: case 44: return m | NAV_OK;
    case 41: return m | NAV_BACK;
    default: return m;
  }
}

InputMask nav_bits_of_pad(uint32_t pad) {
  platform::JoystickReading r;
  r.is_pad = true;
  r.pad_buttons = pad;
  InputMask m = joystick_mask(r, active_bindings) & NAV_BITS;
  if (pad & pad_bit(PadButton::DPadUp)) m |= NAV_UP;
  if (pad & pad_bit(PadButton::DPadDown)) m |= NAV_DOWN;
  if (pad & pad_bit(PadButton::DPadLeft)) m |= NAV_LEFT;
  if (pad & pad_bit(PadButton::DPadRight)) m |= NAV_RIGHT;
  if (pad & pad_bit(PadButton::A)) m |= NAV_OK;
  if (pad & pad_bit(PadButton::B)) m |= NAV_BACK;
  return m;
}

// The directions held now, for the repeat of a held one.
InputMask held_directions() {
  InputMask m = 0;
  for (KeyCode c = 1; c < platform::KEY_CODE_COUNT; ++c)
    if (overlay_state.keys_down[c]) m |= nav_bits_of_key(c);
  const platform::JoystickReading r = read_pad();
  if (r.is_pad) m |= nav_bits_of_pad(r.pad_buttons);
  return (m | joystick_mask(r, active_bindings)) & NAV_DIRECTIONS;
}

// Every key and button as it is now; what went down since the last look is returned (a tap
// shorter than a frame too, from the backend's key events).
struct NewPresses {
  std::vector<KeyCode> keys;
  std::vector<PadButton> buttons;
};
NewPresses take_new_presses() {
  auto& o = overlay_state;
  auto& b = platform::backend();
  NewPresses out;
  // The key state runs ahead of the events the loop takes one a pass: a press the state showed
  // first is not counted again when its event comes.
  for (KeyCode c : b.take_key_presses()) {
    if (c >= platform::KEY_CODE_COUNT) continue;
    if (o.event_awaited[c]) o.event_awaited[c] = false;
    else out.keys.push_back(c);
  }
  for (int c = 1; c < platform::KEY_CODE_COUNT; ++c) {
    const bool down = b.key_code_down(static_cast<KeyCode>(c));
    if (down && !o.keys_down[c] && std::find(out.keys.begin(), out.keys.end(), c) == out.keys.end()) {
      out.keys.push_back(static_cast<KeyCode>(c));
      o.event_awaited[c] = true;
    }
    o.keys_down[c] = down;
  }
  const platform::JoystickReading r = read_pad();
  const uint32_t pad = r.is_pad ? r.pad_buttons : 0;
  for (int i = 0; i < platform::PAD_BUTTON_COUNT; ++i)
    if ((pad & (1u << i)) && !(o.pad_down & (1u << i))) out.buttons.push_back(static_cast<PadButton>(i));
  o.pad_down = pad;
  return out;
}

// The navigation presses among them; a held direction repeats.
InputMask nav_presses(const NewPresses& presses) {
  auto& o = overlay_state;
  InputMask pressed = 0;
  for (KeyCode c : presses.keys) pressed |= nav_bits_of_key(c);
  uint32_t pad = 0;
  for (PadButton p : presses.buttons) pad |= pad_bit(p);
  pressed |= nav_bits_of_pad(pad);
  const InputMask held = held_directions();
  if (held && held == o.last_nav && !(pressed & NAV_DIRECTIONS)) {
    if (++o.repeat_frames >= REPEAT_AFTER && (o.repeat_frames - REPEAT_AFTER) % REPEAT_EVERY == 0)
      pressed |= held;
  } else {
    o.repeat_frames = 0;
  }
  o.last_nav = held;
  return pressed;
}

void present_frame() {
  auto& b = platform::backend();
  b.present(g_frame.data(), SURFACE_WIDTH, screen.is565);
}

// Draws into g_frame through the text and window routines, which draw into the locked pixels:
// the game's own surfaces are never touched.
template <typename Draw>
void draw_into_frame(const uint16_t* under, Draw draw) {
  g_frame.assign(under, under + SURFACE_WIDTH * SURFACE_HEIGHT);
  uint8_t* const was_pixels = screen.locked_pixels;
  const int was_pitch = screen.locked_pitch;
  screen.locked_pixels = reinterpret_cast<uint8_t*>(g_frame.data());
  screen.locked_pitch = SURFACE_WIDTH * 2;
  draw();
  screen.locked_pixels = was_pixels;
  screen.locked_pitch = was_pitch;
}

const uint16_t* decorate(const uint16_t* visible) {
  auto& o = overlay_state;
  if (o.hint_frames == 0 && o.notice_frames == 0) {
    set_present_decorator(nullptr);
    return visible;
  }
  draw_into_frame(visible, draw_overlay_line);
  if (o.hint_frames > 0) --o.hint_frames;
  if (o.notice_frames > 0) --o.notice_frames;
  return g_frame.data();
}

void bind_at_cursor(const NewPresses& presses) {
  auto& o = overlay_state;
  Bindings b = active_bindings;
  bool taken = false, refused = false;
  if (o.column == CONTROL_PAD_COLUMN) {
    for (PadButton p : presses.buttons) {
      if (bind_button(b, o.row, 0, p)) taken = true;
      else refused = true;
      break;
    }
  } else {
    for (KeyCode k : presses.keys) {
      if (k == KEY_F1) continue;  // F1 gives up the wait
      if (bind_key(b, o.row, static_cast<size_t>(o.column), k)) taken = true;
      else refused = true;
      break;
    }
  }
  if (!taken && !refused) return;
  o.waiting = false;
  if (refused) {
    o.refused_frames = REFUSED_FRAMES;
    return;
  }
  active_bindings = b;
  follow_bindings(active_bindings);
}

void act_in_section(InputMask pressed) {
  auto& o = overlay_state;
  const auto section = static_cast<OverlaySection>(o.section);
  if (pressed & NAV_BACK) {
    o.in_section = false;
    return;
  }
  switch (section) {
    case OverlaySection::Keys:
      if (pressed & (NAV_OK | NAV_LEFT)) o.in_section = false;
      break;
    case OverlaySection::Options:
      if (pressed & NAV_UP) o.row = (o.row + OPTION_ROWS - 1) % OPTION_ROWS;
      if (pressed & NAV_DOWN) o.row = (o.row + 1) % OPTION_ROWS;
      if (pressed & (NAV_LEFT | NAV_RIGHT | NAV_OK))
        change_option(static_cast<OptionRow>(o.row), (pressed & NAV_LEFT) ? -1 : 1);
      break;
    case OverlaySection::Controls:
      if (pressed & NAV_UP) o.row = (o.row + CONTROL_RESET_ROW) % (CONTROL_RESET_ROW + 1);
      if (pressed & NAV_DOWN) o.row = (o.row + 1) % (CONTROL_RESET_ROW + 1);
      if (pressed & NAV_LEFT) o.column = (o.column + CONTROL_COLUMNS - 1) % CONTROL_COLUMNS;
      if (pressed & NAV_RIGHT) o.column = (o.column + 1) % CONTROL_COLUMNS;
      if (pressed & NAV_OK) {
        if (o.row == CONTROL_RESET_ROW) {
          active_bindings = default_bindings();
          follow_bindings(active_bindings);
        } else {
          o.waiting = true;
          o.waiting_frames = 0;
          o.refused_frames = 0;
        }
      }
      break;
    case OverlaySection::Quit:
      if (pressed & (NAV_UP | NAV_DOWN)) o.quit_cursor = 1 - o.quit_cursor;
      if (pressed & NAV_OK) {
        if (o.quit_cursor == 0) {
          // As the window's close button: the turn finishes, the adventure is saved, the game ends.
          close_overlay();
          platform::request_close();
          return;
        }
        o.in_section = false;
      }
      break;
  }
}

}  // namespace

bool overlay_is_open() { return overlay_state.open; }

bool overlay_requested() {
  auto& o = overlay_state;
  bool asked = platform::backend().take_overlay_request();
  const platform::JoystickReading r = read_pad();
  const bool back = r.is_pad && (r.pad_buttons & pad_bit(PadButton::Back));
  if (back && !o.back_was_down) asked = true;
  o.back_was_down = back;
  return asked;
}

void open_overlay(HelpScreen screen) {
  auto& o = overlay_state;
  if (o.open) return;
  o.open = true;
  o.screen = screen;
  o.in_section = false;
  o.waiting = false;
  o.counter = 0;
  o.hint_frames = 0;  // the hint has done its work
  o.held_at_open = sample_raw_input();
  o.repeat_frames = 0;
  take_new_presses();  // what is held already is no press
  o.event_awaited = {};  // their events were among those just taken
  o.last_nav = held_directions();
  platform::backend().hold_sound(true);
}

void close_overlay() {
  auto& o = overlay_state;
  if (!o.open) return;
  o.open = false;
  // What was pressed for the overlay and is still held stays the overlay's until let go; what
  // was held for the game all along goes on.
  hold_back_until_released(sample_raw_input() & ~o.held_at_open);
  platform::backend().hold_sound(false);
  // The screen as the game left it.
  platform::backend().present(visible_pixels(), SURFACE_WIDTH, screen.is565);
}

void overlay_frame() {
  auto& o = overlay_state;
  if (!o.open) return;
  ++o.counter;
  const NewPresses presses = take_new_presses();
  // F1, "?" or the controller's Back: the keys that opened it close it (or give up a wait).
  const bool f1 = platform::backend().take_overlay_request() ||
                  std::find(presses.buttons.begin(), presses.buttons.end(), PadButton::Back) != presses.buttons.end();
  const InputMask pressed = nav_presses(presses);
  if (o.refused_frames > 0) --o.refused_frames;
  if (o.waiting) {
    if (f1 || ++o.waiting_frames >= WAIT_FRAMES) o.waiting = false;
    else bind_at_cursor(presses);
  } else if (f1 || (!o.in_section && (pressed & NAV_BACK))) {
    close_overlay();
    return;
  } else if (!o.in_section) {
    if (pressed & NAV_UP) o.section = (o.section + OVERLAY_SECTIONS - 1) % OVERLAY_SECTIONS;
    if (pressed & NAV_DOWN) o.section = (o.section + 1) % OVERLAY_SECTIONS;
    if (pressed & (NAV_OK | NAV_RIGHT)) {
      o.in_section = true;
      o.row = 0;
      o.column = 0;
      o.quit_cursor = 1;
    }
  } else {
    act_in_section(pressed);
    if (!o.open) return;
  }
  draw_into_frame(visible_pixels(), draw_overlay);
  present_frame();
}

void show_first_start_hint() {
  overlay_state.hint_frames = HINT_FRAMES;
  set_present_decorator(decorate);
}

void show_save_failed_notice() {
  overlay_state.notice_frames = NOTICE_FRAMES;
  overlay_state.settings_notice = false;
  set_present_decorator(decorate);
}

void show_settings_refused_notice() {
  overlay_state.notice_frames = HINT_FRAMES;
  overlay_state.settings_notice = true;
  set_present_decorator(decorate);
}

void reset_overlay() {
  overlay_state = OverlayState{};
  set_present_decorator(nullptr);
  g_frame.clear();
}
