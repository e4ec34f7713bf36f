// The overlay's pictures: a window of the game's blue over the paused screen, its sections on the
// left, the chosen section on the right, in the game's font.
#include <string>
#include <vector>

#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "app/overlay_state.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace {

// The panel covers x 24 to 616 and y 16 to 464. The section list and the content beside it both
// start at TOP_Y, so a change there moves both together.
constexpr int PANEL_X = 24, PANEL_Y = 16, PANEL_W = 592, PANEL_H = 448;
constexpr int LIST_X = 40, CONTENT_X = 200, TOP_Y = 72;
constexpr int KEYS_DESC_X = 360;
constexpr int KEYS_PAD_X = 544;

// The game chooses its language at start and sj() gives every text in it, so the English that
// stood beside each Japanese text before there was a choice is no longer drawn.
bool english_alongside() { return false; }

// A Japanese text (through sj()) with its English beside it, in the half-width font.
void label(int x, int y, const char* ja, const char* en, int counter = 0, bool selected = false) {
  // sj() is looked up at every drawing, so a language switched in the options shows without
  // anything being rebuilt. A null or empty `en` means there is nothing to put beside the text.
  const char* text = sj(ja);
  draw_menu_text(x, y, text, counter, selected ? 1 : 0);
  if (english_alongside() && en && *en) draw_text(x + text_width(text) + 8, y, en);
}

// Adds 4 pixels on each side: x 200 with w 400 covers 196 to 604. It blends over what is already
// drawn, so call it before the row's text.
void highlight(int x, int y, int w) { blend_rect(x - 4, y - 3, w + 8, 22, WINDOW_BLUE); }

// The first two keys bound to an input, "Z/Space"; a controller's button for the pad column.
std::string key_names(int input, int most = 2) {
  // An input with no key gives an empty string, and keys past `most` are left out. Reading
  // active_bindings directly makes a new binding show at the next drawing.
  std::string out;
  const auto& keys = active_bindings.keys[input];
  for (int i = 0; i < most && i < static_cast<int>(keys.size()); ++i) {
    if (i) out += "/";
    out += std::string(platform::key_code_name(keys[i]));
  }
  return out;
}

// The result, dot included, is never longer than `most`: nine letters cut to 7 keep six and the
// dot. It counts bytes, and `most` must be at least 1, because most - 1 would wrap round at 0.
std::string fit(std::string s, size_t most) {
  if (s.size() > most) s = s.substr(0, most - 1) + ".";
  return s;
}

std::string directions() {
  return key_names(GAME_UP, 1) + " " + key_names(GAME_DOWN, 1) + " " + key_names(GAME_LEFT, 1) + " " +
         key_names(GAME_RIGHT, 1);
}

// `ja` is the untranslated text, which label() passes through sj(), so it must point at something
// that outlives the line, such as a literal. `keys` and `pad` own their text because they are put
// together from the bindings.
struct KeyLine {
  std::string keys;
  const char* ja;
  const char* en;
  std::string pad;  // the controller's button for it, when a controller is in use
};

// A controller button in a few letters, for the keys list's narrow last column.
std::string short_button(int input) {
  // Indexed by the PadButton value, so the order must follow that enum. A button added there
  // without an entry here would leave a null pointer, which cannot become a std::string.
  static const char* const kShort[platform::PAD_BUTTON_COUNT] = {
      "A", "B", "X", "Y", "Back", "Guide", "Start", "LS", "RS", "LB", "RB", "Up", "Down", "Left", "Right"};
  const auto& buttons = active_bindings.buttons[input];
  // Place 0 is the one the controls screen shows and rebinds, so both screens name the same
  // button.
  return buttons.empty() ? "" : kShort[static_cast<int>(buttons[0])];
}

// Both tests are needed: the reading can come from a plain joystick, whose buttons these names do
// not fit.
bool controller_in_use() { return input_state.joystick_in_use && input_state.joystick.is_pad; }

std::vector<KeyLine> key_lines(HelpScreen screen) {
  const std::string confirm = key_names(GAME_CONFIRM), second = key_names(GAME_SECOND),
                    cancel = key_names(GAME_CANCEL), modifier = key_names(GAME_MODIFIER, 1);
  const std::string up_down = key_names(GAME_UP, 1) + " " + key_names(GAME_DOWN, 1);
  const std::string pad_confirm = short_button(GAME_CONFIRM), pad_cancel = short_button(GAME_CANCEL);
  switch (screen) {
    case HelpScreen::Walk:
      // Chords take one key of each input, so the default bindings give "Z+X" and not every
      // alternative of both.
      return {{directions(), N_("あるく"), "walk", "stick"},
              {modifier + "+" + key_names(GAME_UP, 1) + "...", N_("ダッシュ"), "dash", short_button(GAME_MODIFIER) + "+"},
              {confirm, N_("こうげき"), "attack", pad_confirm},
              {second, N_("もちもの"), "bag", short_button(GAME_SECOND)},
              {cancel, N_("ステータス"), "status", pad_cancel},
              {key_names(GAME_CONFIRM, 1) + "+" + key_names(GAME_SECOND, 1), N_("ちゅうだん"), "save, quit",
               pad_confirm + "+" + short_button(GAME_SECOND)}};
    case HelpScreen::Bag:
      return {{directions(), N_("えらぶ"), "choose", "stick"},
              {confirm, N_("けってい"), "use", pad_confirm},
              {cancel, N_("もどる"), "back", pad_cancel}};
    case HelpScreen::Prompt:
      return {{up_down, N_("えらぶ"), "choose", "stick"}, {confirm, N_("はい"), "yes", pad_confirm}, {cancel, N_("いいえ"), "no", pad_cancel}};
    case HelpScreen::Shop:
      return {{up_down, N_("えらぶ"), "choose", "stick"},
              {confirm, N_("かう/うる"), "buy/sell", pad_confirm},
              {cancel, N_("もどる"), "back", pad_cancel}};
    case HelpScreen::Story:
      return {{confirm, N_("つぎへ"), "next", pad_confirm}};
    // Title leaves the switch for the list after it, which also gives any other value a result.
    case HelpScreen::Title:
      break;
  }
  return {{up_down, N_("えらぶ"), "choose", "stick"}, {confirm, N_("けってい"), "choose", pad_confirm}, {cancel, N_("もどる"), "back", pad_cancel}};
}

void draw_keys(const OverlayState&) {
  int y = TOP_Y;
  // The screen was set by open_overlay and stays the same while the overlay is open. Six walking
  // lines take 144 pixels and the gap 16, so the window's keys then start at y 232.
  for (const auto& line : key_lines(overlay_state.screen)) {
    // 20 characters share the 160 pixels between CONTENT_X and KEYS_DESC_X, 8 for each; a longer
    // text would run into the description.
    draw_text(CONTENT_X, y, fit(line.keys, 20).c_str());
    label(KEYS_DESC_X, y, line.ja, line.en);
    if (controller_in_use()) draw_text(KEYS_PAD_X, y, fit(line.pad, 7).c_str());
    y += 24;
  }
  y += 16;
  // Written out by hand, since active_bindings holds only the eight game inputs.
  const KeyLine window_keys[] = {
      {"F1 ?", N_("ヘルプ"), "help", "Back"},
      {"F11 Alt+Enter", N_("ぜんがめん"), "full screen", ""},
      {"- +", N_("おんりょう"), "volume", ""},
      {"M", N_("ミュート"), "mute", ""},
      {"F12", N_("スクリーンショット"), "", ""},
  };
  for (const auto& line : window_keys) {
    draw_text(CONTENT_X, y, line.keys.c_str());
    label(KEYS_DESC_X, y, line.ja, line.en);
    if (controller_in_use()) draw_text(KEYS_PAD_X, y, line.pad.c_str());
    y += 24;
  }
}

void draw_options(const OverlayState& o) {
  // Asked again at every drawing and kept nowhere here, so the rows show what the backend holds
  // now.
  const platform::Preferences p = platform::backend().preferences();
  // The order must follow OptionRow: o.row picks the highlighted row here and is cast to OptionRow
  // for change_option. `value` is a std::string so that numbers and translated texts fit the same
  // field.
  const struct {
    const char* ja;
    const char* en;
    std::string value;
  } rows[OPTION_ROWS] = {
      {N_("おんがく"), "music", std::to_string(p.music_volume)},
      {N_("こうかおん"), "effects", std::to_string(p.effect_volume)},
      {N_("ミュート"), "mute", p.mute ? sj("オン") : sj("オフ")},
      {N_("おおきさ"), "scale", p.scale == 0 ? sj("じどう") : std::to_string(p.scale)},
      {N_("ぜんがめん"), "full screen", p.fullscreen ? sj("オン") : sj("オフ")},
      // Each language by its own name, so that a player who reads only one finds it.
      {N_("げんご"), "Language", current_language() == LANGUAGE_JA ? sj_id("にほんご") : "English"},
  };
  for (int i = 0; i < OPTION_ROWS; ++i) {
    const int y = TOP_Y + 28 * i;
    const bool selected = o.in_section && o.row == i;
    if (selected) highlight(CONTENT_X, y, 400);
    label(CONTENT_X, y, rows[i].ja, rows[i].en, static_cast<int>(o.counter), selected);
    if (static_cast<OptionRow>(i) == OptionRow::Language) {
      // The row's name in the other language too: the way back for a player who cannot read this one.
      const char* name = sj(rows[i].ja);
      // With English on, this adds the Japanese name; with Japanese on, it adds "/ Language". It
      // uses `en` directly, so english_alongside() has no say in it.
      const std::string other = std::string("/ ") + (current_language() == LANGUAGE_EN ? sj_id(rows[i].ja) : rows[i].en);
      draw_text(CONTENT_X + text_width(name) + 12, y, other.c_str());
    }
    // The arrows match the keys: left steps the value back, right or confirm steps it on.
    const std::string value = "< " + rows[i].value + " >";
    draw_text(480, y, value.c_str());
  }
  label(CONTENT_X, TOP_Y + 28 * OPTION_ROWS + 16, N_("<  >: かえる"), "change");
}

void draw_controls(const OverlayState& o) {
  // In GameInput order, because the same i indexes these names, the bindings and o.row.
  static const char* const names[GAME_INPUT_COUNT][2] = {
      {N_("うえ"), "up"},         {N_("した"), "down"},   {N_("ひだり"), "left"},     {N_("みぎ"), "right"},
      {N_("けってい"), "confirm"}, {N_("もちもの"), "bag"}, {N_("キャンセル"), "cancel"}, {N_("ダッシュ"), "dash"},
  };
  // Columns stand 96 apart, and a highlight of 88 grows to 96 with its margins, so neighbouring
  // cells meet without overlapping.
  constexpr int COLUMN_X[CONTROL_COLUMNS] = {336, 432, 528};
  constexpr int ROW_H = 24;
  draw_text(COLUMN_X[0], TOP_Y, sj("キー1"));
  draw_text(COLUMN_X[1], TOP_Y, sj("キー2"));
  draw_text(COLUMN_X[2], TOP_Y, sj("パッド"));
  // Runs up to and including the reset row. The rows before it index names and active_bindings, so
  // CONTROL_RESET_ROW must not exceed GAME_INPUT_COUNT. The headings take the first line, hence i
  // + 1 below.
  for (int i = 0; i <= CONTROL_RESET_ROW; ++i) {
    const int y = TOP_Y + ROW_H * (i + 1);
    const bool on_row = o.in_section && o.row == i;
    if (i == CONTROL_RESET_ROW) {
      if (on_row) highlight(CONTENT_X, y, 300);
      label(CONTENT_X, y, N_("しょきせっていにもどす"), "reset", static_cast<int>(o.counter), on_row);
      break;
    }
    draw_text(CONTENT_X, y, sj(names[i][0]));
    for (int c = 0; c < CONTROL_COLUMNS; ++c) {
      std::string text;
      if (c == CONTROL_PAD_COLUMN) {
        const auto& buttons = active_bindings.buttons[i];
        if (!buttons.empty()) text = std::string(platform::pad_button_name(buttons[0]));
      } else {
        const auto& keys = active_bindings.keys[i];
        // The column number is also the place bind_key fills, so a key in a third place has no
        // cell. The size test covers an input with fewer keys, which shows "-".
        if (static_cast<size_t>(c) < keys.size()) text = std::string(platform::key_code_name(keys[c]));
      }
      if (on_row && o.column == c) highlight(COLUMN_X[c], y, 88);
      // The cell being bound blinks: its text shows for counter 0 to 7, is left out for 8 to 15,
      // and so on. The highlight is already drawn and stays.
      if (on_row && o.column == c && o.waiting && (o.counter / 8) % 2) continue;
      // The string fit() returns lives until draw_text has returned, so its c_str() is valid for
      // the call.
      draw_text(COLUMN_X[c], y, text.empty() ? "-" : fit(text, 11).c_str());
    }
  }
  const int y = TOP_Y + ROW_H * (CONTROL_RESET_ROW + 2) + 8;
  // Waiting is tested first; a refused press ends the wait, and only then does its message show,
  // until refused_frames runs out.
  if (o.waiting && o.column == CONTROL_PAD_COLUMN)
    label(CONTENT_X, y, N_("ボタンをおしてください"), "press a button");
  else if (o.waiting)
    label(CONTENT_X, y, N_("キーをおしてください"), "press a key");
  else if (o.refused_frames > 0)
    label(CONTENT_X, y, N_("そのキーはつかえません"), "cannot be used");
  else
    label(CONTENT_X, y, N_("けっていでへんこう"), "confirm: change");
  if (o.waiting) draw_text(CONTENT_X, y + 24, sj("F1: やめる"));
}

void draw_quit(const OverlayState& o) {
  label(CONTENT_X, TOP_Y, N_("セーブしておわりますか？"), "");
  if (english_alongside()) draw_text(CONTENT_X, TOP_Y + 24, "Save and quit?");
  // Cursor 0 is yes and 1 is no, as act_in_section reads them. Entering a section sets 1, so a
  // second confirm does not quit. Neither answer is marked while the cursor is still in the
  // section list.
  label(CONTENT_X + 16, TOP_Y + 64, N_("はい"), "yes", static_cast<int>(o.counter), o.in_section && o.quit_cursor == 0);
  label(CONTENT_X + 16, TOP_Y + 88, N_("いいえ"), "no", static_cast<int>(o.counter), o.in_section && o.quit_cursor == 1);
}

}  // namespace

// Must run inside draw_into_frame, which points the drawing routines at a fresh copy of the
// screen. Because of that copy the blends do not pile up from frame to frame. The panel comes
// first, since it would tint anything drawn before it.
void draw_overlay() {
  const OverlayState& o = overlay_state;
  // Twice the game's blue: the panel has to be read over the busiest screen.
  blend_rect(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, WINDOW_BLUE);
  blend_rect(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, WINDOW_BLUE);
  label(LIST_X, 28, N_("ヘルプ"), "help");
  const char* close = sj("F1: とじる");
  // The width is measured because it changes with the language; the text ends 16 pixels inside the
  // panel's right edge.
  draw_text(PANEL_X + PANEL_W - 16 - text_width(close), 28, close);
  static const char* const sections[OVERLAY_SECTIONS][2] = {
      {N_("キー"), "keys"}, {N_("せってい"), "options"}, {N_("そうさ"), "controls"}, {N_("おわる"), "quit"}};
  for (int i = 0; i < OVERLAY_SECTIONS; ++i) {
    const int y = TOP_Y + 28 * i;
    // The band stays on the chosen section while the cursor is inside it; only the selected look
    // of the label moves away.
    if (i == o.section) highlight(LIST_X, y, 136);
    label(LIST_X, y, sections[i][0], sections[i][1], static_cast<int>(o.counter), i == o.section && !o.in_section);
  }
  // The content is drawn before the section is entered too, so moving through the list previews
  // each one.
  switch (static_cast<OverlaySection>(o.section)) {
    case OverlaySection::Keys: draw_keys(o); break;
    case OverlaySection::Options: draw_options(o); break;
    case OverlaySection::Controls: draw_controls(o); break;
    case OverlaySection::Quit: draw_quit(o); break;
  }
}

// Called by decorate while the hint or a notice has frames left, so no notice means the hint. A
// notice covers the hint, but both counts run down together: 90 notice frames over a fresh hint of
// 150 leave 60 of the hint.
void draw_overlay_line() {
  const OverlayState& o = overlay_state;
  const char* ja = o.notice_frames == 0  ? N_("F1: ヘルプ")
                   : o.settings_notice ? N_("settings.ini をつかえません")
                                       : N_("セーブできませんでした");
  const char* en = o.notice_frames == 0 ? "/ help" : o.settings_notice ? "" : "could not save";
  const char* text = sj(ja);
  const int w = text_width(text) + (english_alongside() ? 8 + text_width(en) : 0);
  // Centres the text by its measured width; the band reaches 12 pixels past it on both sides.
  const int x = (platform::SCREEN_WIDTH - w) / 2;
  // At the top, where the title and the floors leave the most room.
  blend_rect(x - 12, 8, w + 24, 28, WINDOW_BLUE);
  label(x, 14, ja, en);
}
