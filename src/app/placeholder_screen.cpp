#include "app/placeholder_screen.h"

#include "app/tasks.h"
#include "base/sine.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"

void placeholder_task() {
  lock_surface(SURFACE_BACK);
  clear_locked_surface();
  // Five full-width characters of 16 pixels, centred.
  draw_text(320 - 40, 200, sj("ぽるてぃか"));
  // The block swings in steps a few times a second rather than every frame.
  const int step = static_cast<int>(frame_counter / 8 % 50);
  const int x = 320 - 8 + sine_at(step * 8) * 3 / 2;
  fill_rect(x, 240, 16, 16, 0x7E60);  // an orange block, 5-5-5
  unlock_surface(SURFACE_BACK);
  flip_screen();
}
