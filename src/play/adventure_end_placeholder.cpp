// Stand-ins for the game-over and goal screens until the scenes are built: the captured last
// screen with the end cause; confirm starts a new adventure, cancel quits the game.
#include <algorithm>
#include <cstring>

#include "app/input.h"
#include "app/tasks.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "play/adventure_end.h"
#include "play/dungeon_entry.h"
#include "play/messages.h"
#include "play/play_task.h"
#include "play/player_record.h"

int game_over_counter = 0;

namespace {

void end_screen_frame(const char* title, int next_dungeon) {
  blit_opaque(0, 0, 1, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  lock_surface(SURFACE_BACK);
  const char* cause = end_cause ? end_cause : "";
  const int width = 8 * static_cast<int>(std::max(std::strlen(title), std::strlen(cause))) + 32;
  blend_rect(320 - width / 2, 176, width, 72, WINDOW_BLUE);
  draw_text(336 - width / 2, 188, title);
  draw_text(336 - width / 2, 212, cause);
  unlock_surface(SURFACE_BACK);
  draw_hit_space(game_over_counter, (game_over_counter / 16) % 2 == 0, 300);
  unlock_surface(SURFACE_BACK);
  flip_screen();
  game_over_counter = (game_over_counter + 1) % 400;

  const InputMask edge = read_input_edge();
  if (edge == INPUT_A) {
    start_new_adventure(next_dungeon, 1);
  } else if (edge == INPUT_C) {
    quit_requested = true;
  }
}

}  // namespace

void placeholder_game_over_task() { end_screen_frame(sj("ゲームオーバー"), player.dungeon); }

void placeholder_goal_task() {
  end_screen_frame(sj("ゴール！"), std::min(player.dungeon + 1, 2));
}
