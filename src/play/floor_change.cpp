// Changing floors: the stairs prompt, the closing wipe that builds the next floor, and the
// opening wipe with the floor banner, the last dungeon's pages and the damage of a fall.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "base/random.h"
#include "dungeon/floor_start.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/text_format.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

// 30 bands of 16 rows cover 480 rows. Each band lags its upper neighbour by one row, so the
// lowest, band 29, is full at counter 29 + 16 = 45; the even counter reaches that at 46.
constexpr int BANDS = 30;
constexpr int BAND_HEIGHT = 16;
constexpr int WIPE_END = 46;

// Blackens the first `rows(i)` rows (0 ... 16) of every 16-row band i of the back buffer.
template <typename Rows>
void black_bands(Rows rows) {
  lock_surface(SURFACE_BACK);
  for (int i = 0; i < BANDS; ++i) {
    // Callers may pass any row count: more than 16 is cut to a full band, and zero or less draws
    // nothing.
    const int a = std::min(rows(i), BAND_HEIGHT);
    if (a > 0) fill_rect(0, i * BAND_HEIGHT, SURFACE_WIDTH, a, 0);
  }
  unlock_surface(SURFACE_BACK);
}

void compose_floor_banner() {
  // Japanese writes the floor in two digits, as the status bar does.
  const std::string floor = current_language() == LANGUAGE_JA
                                ? format_fullwidth((player.floor / 10) % 10) + format_fullwidth(player.floor % 10)
                                : format_count(player.floor);
  std::snprintf(floor_change.floor_banner_text, sizeof floor_change.floor_banner_text, "%s",
                fill_text(sj("%s%sかい"), {dungeon_name(player.dungeon), floor}).c_str());
}

// The line "つふぃるー、" leads into on two floors of the last dungeon, or nullptr.
const char* story_line() {
  if (player.dungeon != 2) return nullptr;
  if (player.floor == 26) return sj("ひなちゃんのにおいがしてきたＡ");
  if (player.floor == 30) return sj("ひなちゃんのにおいがつよくなってきた。");
  return nullptr;
}

// The fall through a pit costs 5 ... 9 hit points; returns the damage line.
const char* take_fall_damage(char* line, size_t size) {
  note_end_cause(sj("おとしあなにおちる"));
  const int damage = next_random() % 5 + 5;
  player.hp = std::max(player.hp - damage, 0);
  fill_format(line, size, sj("%sのダメージ"), format_count(damage).c_str());
  return line;
}

void finish_floor_intro() {
  compose_floor_banner();
  char damage_line[PAGE_LINE_SIZE];
  if (const char* line = story_line()) {
    clear_pages();
    if (floor_change.fell_flag) {
      show_banner(floor_change.floor_banner_text);
      add_page_text(take_fall_damage(damage_line, sizeof damage_line));
    } else {
      show_banner(floor_change.floor_banner_text);
    }
    add_page_text(sj("つふぃるー、"));
    add_page_text(line);
    message_pager.pages_pending = 1;
  } else {
    if (floor_change.fell_flag)
      show_message(40, take_fall_damage(damage_line, sizeof damage_line));
    show_banner(floor_change.floor_banner_text);
  }
}

}  // namespace

void stairs_prompt_frame() {
  const Command c = menu_command();
  if (c == CMD_UP || c == CMD_DOWN) {
    floor_change.yes_no_cursor ^= 1;
  } else if (c == CMD_STATUS) {
    set_play_state(PLAY_WAIT_RELEASE);
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  } else if (c == CMD_ATTACK || c == CMD_BAG) {
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
    if (floor_change.yes_no_cursor != 0) {
      set_play_state(PLAY_WAIT_RELEASE);
    } else {
      play_turn.play_state = PLAY_DESCEND;
      floor_change.wipe_counter = 0;
      floor_change.fell_flag = 0;
      play_sound(SOUND_STAIRS, SOUND_ASYNC);
    }
  }

  draw_dungeon();
  const int left = 3 * player.x < adventure.camera_x ? 32 : 488;
  const int top = 3 * player.y < adventure.camera_y ? 32 : 336;
  const int x = left + 12;
  lock_surface(SURFACE_BACK);
  blend_rect(left, top, 120, 112, WINDOW_BLUE);
  draw_text(x, top + 12, sj("おりますか？"));
  draw_menu_text(x, top + 60, sj("はいＪ"), play_turn.anim_counter,
                 floor_change.yes_no_cursor == 0);
  draw_menu_text(x, top + 84, sj("いいえＡ"), play_turn.anim_counter,
                 floor_change.yes_no_cursor == 1);
  unlock_surface(SURFACE_BACK);
  flip_screen();
}

void descend_frame() {
  draw_dungeon();
  black_bands([](int i) { return floor_change.wipe_counter - i; });
  flip_screen();
  floor_change.wipe_counter += 2;
  if (floor_change.wipe_counter > WIPE_END) next_floor();
}

void floor_intro_frame() {
  draw_dungeon();
  black_bands([](int i) { return i - floor_change.wipe_counter + 30; });
  flip_screen();
  floor_change.wipe_counter += 2;
  if (floor_change.wipe_counter > WIPE_END) finish_floor_intro();
}
