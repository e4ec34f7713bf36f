// The help overlay's record (app/overlay.h), shared by its input side and its drawing; lives for
// the program, never saved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/help_screen.h"
#include "app/input_mask.h"
#include "platform/key_names.h"

enum class OverlaySection { Keys, Options, Controls, Quit };
constexpr int OVERLAY_SECTIONS = 4;

// The options rows, in the order shown. A new option is one more row here, in
// overlay_options.cpp's switch and in the drawing's table.
enum class OptionRow { Music, Effects, Mute, Scale, Fullscreen, Language };
constexpr int OPTION_ROWS = 6;

// The controls' columns: two keyboard keys and one controller button for each input.
constexpr int CONTROL_COLUMNS = 3;
constexpr int CONTROL_PAD_COLUMN = 2;
// The rows: the eight game inputs, then "reset to defaults".
constexpr int CONTROL_RESET_ROW = 8;

struct OverlayState {
  bool open = false;
  HelpScreen screen = HelpScreen::Title;
  // The section list has the cursor until a section is entered.
  bool in_section = false;
  int section = 0;
  int row = 0;
  int column = 0;
  // Controls: waiting for the key or button to bind at (row, column).
  bool waiting = false;
  uint32_t waiting_frames = 0;
  // Controls: a key that cannot be bound was pressed; said for a while.
  uint32_t refused_frames = 0;
  // Quit: the cursor on its question (0 = yes, 1 = no).
  int quit_cursor = 1;
  // The frames the overlay has shown since it opened (the selected entry's wobble).
  uint32_t counter = 0;
  // What was held when it opened and at the last frame, for the presses it reads.
  InputMask held_at_open = 0;
  InputMask last_nav = 0;
  uint32_t repeat_frames = 0;
  std::array<bool, platform::KEY_CODE_COUNT> keys_down{};
  // Keys whose press the key state showed before its event was taken.
  std::array<bool, platform::KEY_CODE_COUNT> event_awaited{};
  uint32_t pad_down = 0;
  // The controller's Back as last seen while the game ran (its press opens the overlay).
  bool back_was_down = false;
  // Over the running game: frames left of the first start's hint and of the failed-save notice,
  // and whether the notice is the one of a settings file that cannot be used.
  uint32_t hint_frames = 0;
  uint32_t notice_frames = 0;
  bool settings_notice = false;
};
extern OverlayState overlay_state;

// The navigation bits the overlay reads: the bound keys, the arrows, Enter, Escape and the pad.
constexpr InputMask NAV_UP = INPUT_UP, NAV_DOWN = INPUT_DOWN, NAV_LEFT = INPUT_LEFT,
                    NAV_RIGHT = INPUT_RIGHT, NAV_OK = INPUT_A, NAV_BACK = INPUT_C;

// Draws the open overlay into the locked pixels (overlay_draw.cpp).
void draw_overlay();
// Draws the hint or notice line, when one is due, into the locked pixels.
void draw_overlay_line();
// The options' values as text and their change by one step (overlay_options.cpp).
void change_option(OptionRow row, int step);
