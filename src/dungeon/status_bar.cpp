// The status bar over the map: gauges, icons, face, mini-map, dungeon name, floor, money and the
// one-line message.
#include <algorithm>

#include "dungeon/map_view.h"
#include "dungeon/map_view_shared.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/surfaces.h"
#include "state/floor_map.h"
#include "state/dungeon_view.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace {

// The bar is drawn in two stages: sheet images and effects first, then, once draw_status_bar has
// locked the back buffer, the mini-map, bars, text and message. The lock is still held on return.
// The gauges are animated through shown_fullness and shown_damage in dungeon_view, which move a
// step per drawn frame towards the player's real values.
constexpr int GAUGE_LENGTH = 160;
constexpr int BAR_LENGTH = 600;

constexpr uint16_t WHITE = 0x7FFF;

bool has_status_icon(int status) {
  int sx, sy;
  return status_icon(status, sx, sy);
}

// A one-pixel white frame around a bar row whose inside starts at y + 1.
void bar_frame(int y) {
  // The borders at columns 27 and 628 leave 28 to 627 inside, exactly BAR_LENGTH pixels.
  fill_rect(27, y, 602, 1, WHITE);
  fill_rect(27, y + 9, 602, 1, WHITE);
  fill_rect(27, y + 1, 1, 8, WHITE);
  fill_rect(628, y + 1, 1, 8, WHITE);
}

void fullness_gauge() {
  // 45 of 100 gives 72 pixels; a maximum of 0 gives an empty gauge instead of a division by zero.
  // The shown length then moves by at most 2, and min or max stops it at the target.
  int target = player.max_fullness > 0 ? player.fullness * GAUGE_LENGTH / player.max_fullness : 0;
  target = std::clamp(target, 0, GAUGE_LENGTH);
  if (dungeon_view.shown_fullness < target)
    dungeon_view.shown_fullness = std::min(dungeon_view.shown_fullness + 2, target);
  else if (dungeon_view.shown_fullness > target)
    dungeon_view.shown_fullness = std::max(dungeon_view.shown_fullness - 2, target);
  const int shown = std::clamp(dungeon_view.shown_fullness, 0, GAUGE_LENGTH);
  // The two slices meet at column 460 + shown: at 72, the filled one is 72 wide and the empty one
  // 88.
  if (shown < GAUGE_LENGTH)
    blit_keyed(460 + shown, 420, SURFACE_TILES, 384 + shown, 42, GAUGE_LENGTH - shown, 42);
  if (shown > 0) blit_keyed(460, 420, SURFACE_TILES, 384, 0, shown, 42);
}

}  // namespace

void draw_vital_bars() {
  bar_frame(4);
  const int hp2 = 2 * player.hp;
  const int max2 = 2 * player.max_hp;
  // Each hit point is two pixels. After a drop from 50 to 40 the shown value shrinks from 100 to
  // 80 over ten frames, leaving a red strip; healing jumps at once.
  if (dungeon_view.shown_damage > hp2)
    dungeon_view.shown_damage = std::max(dungeon_view.shown_damage - 2, hp2);
  else if (dungeon_view.shown_damage < hp2)
    dungeon_view.shown_damage = hp2;
  const bool poisoned = player.poisoned != 0;
  blend_rect(28, 5, max2, 8, poisoned ? 0x6F60 : 0x03E0);
  if (player.hp > 0) fill_rect(28, 5, hp2, 8, poisoned ? 0x7FE8 : 0x23E4);
  if (max2 < BAR_LENGTH) blend_rect(28 + max2, 5, BAR_LENGTH - max2, 8, 0x0421);
  if (dungeon_view.shown_damage > hp2)
    fill_rect(28 + hp2, 5, dungeon_view.shown_damage - hp2, 8, 0x7C00);

  if (!has_status_icon(player.status)) return;
  bar_frame(24);
  const int t = player.status_counter;
  if (t > 0) {
    blend_rect(28, 25, t, 8, 0x02FF);
    if (t < BAR_LENGTH) blend_rect(28 + t, 25, BAR_LENGTH - t, 8, 0x0421);
  } else {
    blend_rect(28, 25, BAR_LENGTH, 8, 0x0421);
  }
}

void draw_status_bar() {
  fullness_gauge();

  blit_keyed(6, 1, SURFACE_TILES, 240, 64, 16, 16);
  int icon_x, icon_y;
  const bool status_shown = status_icon(player.status, icon_x, icon_y);
  // A status icon takes the second row and pushes the money icon down to the third; the money
  // number below makes the same choice.
  if (status_shown) {
    blit_keyed(6, 21, SURFACE_TILES, icon_x, icon_y, 16, 16);
    blit_keyed(6, 41, SURFACE_TILES, 256, 64, 16, 16);
  } else {
    blit_keyed(6, 21, SURFACE_TILES, 256, 64, 16, 16);
  }

  blit_keyed(16, 346, SURFACE_FACES, 384, 0, 124, 120);

  ambient_step();
  particles_step(player.floor);

  lock_surface(SURFACE_BACK);
  draw_minimap();
  draw_vital_bars();
  draw_text(420, 456, dungeon_name(player.dungeon));
  draw_number(548, 456, player.floor, 2);
  draw_text(580, 456, sj("かい"));
  draw_number(38, status_shown ? 41 : 21, player.money, 8);
  // The countdown runs here, so a message ages only in frames that draw the bar.
  if (message_pager.message_frames > 0) {
    blend_rect(184, 424, 272, 32, WINDOW_BLUE);
    draw_text(192, 432, message_pager.message_text);
    message_pager.message_frames -= 1;
  }
}
