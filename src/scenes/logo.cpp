/*
 * Plays the logo as a frame task: each call of logo_task() runs one numbered step and then adds 1
 * to logo_step in the shared scene_machine record. Steps 0 to 8 load and show the picture and
 * start the music; steps 9 to 48 add a banner that widens to the left and a walking sprite. What
 * is shown goes through the slots of logo_draw_list, which draw_frame() runs on the back surface.
 * Step 49 empties the list, drops the pictures and hands task slot 0 to scene_task.
 */
#include "scenes/logo.h"

#include <memory>
#include <vector>

#include "audio/sound.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "scenes/end_screens.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"

namespace {

using Buffer = std::shared_ptr<std::vector<uint8_t>>;

constexpr int LOGO_X = 192, LOGO_Y = 156;
constexpr const char* PICTURE_FILE = PICTURE_SORIN.name;
constexpr const char* BANNER_FILE = PICTURE_VELUMAR.name;
constexpr const char* SPRITES_FILE = PICTURE_OLVANTO.name;
constexpr int TRAIL_COLUMN = 192;

// The draw list's slots, drawn in this order every frame.
constexpr int SLOT_FADE_IN = 0;  // the picture blended in; from step 9 on the slot holds the walker's trail
constexpr int SLOT_TRAIL = 0;
constexpr int SLOT_PICTURE = 1;  // the picture, opaque once it has faded in
constexpr int SLOT_BANNER = 2;
constexpr int SLOT_WALKER = 3;

Buffer load_picture_bytes(const char* file) {
  auto image = load_image16(file);
  return image ? std::make_shared<std::vector<uint8_t>>(std::move(image->bytes)) : nullptr;
}

Buffer load_bitmap_bytes(const char* file) {
  auto bytes = load_file_bytes(file);
  return bytes ? std::make_shared<std::vector<uint8_t>>(std::move(*bytes)) : nullptr;
}

void draw_frame() {
  lock_surface(SURFACE_BACK);
  clear_locked_surface();
  scene_machine.logo_draw_list.run();
  unlock_surface(SURFACE_BACK);
  flip_screen();
}

// The walker's move and frame column at step s (9 ... 48), from the previous ones.
void step_walker(int s) {
  // From (492, 286) the walker goes left for 30 steps to x = 132, then right for 10. Its y is 226
  // after step 18, 286 again after step 28 and 166 after step 48.
  const int dx = s <= 38 ? -12 : 12;
  const int dy = (s >= 19 && s <= 28) ? 6 : -6;
  scene_machine.walker_x += dx;
  scene_machine.walker_y += dy;
  // Steps 11 to 38 swap columns 0 and 32, steps 39 to 45 swap 64 and 96. Each swap subtracts the
  // last column from the pair's sum, so the first step of a run must set a column of its own pair.
  if (s == 9)
    scene_machine.walker_frame = 128;
  else if (s == 10)
    scene_machine.walker_frame = 160;
  else if (s == 11)
    scene_machine.walker_frame = 0;
  else if (s <= 38)
    scene_machine.walker_frame = 32 - scene_machine.walker_frame;
  else if (s == 39)
    scene_machine.walker_frame = 64;
  else if (s <= 45)
    scene_machine.walker_frame = 160 - scene_machine.walker_frame;
  else if (s == 46)
    scene_machine.walker_frame = 160;
  else if (s == 47)
    scene_machine.walker_frame = 128;
  else
    scene_machine.walker_frame = 160 - scene_machine.walker_frame;
}

void animate(int s) {
  // r goes from 0 at step 9 to 312 at step 48. Screen x plus width stays 480 and source x plus
  // width stays 320, so the right edge is fixed while the width grows from 8 to 320.
  const int r = 8 * s - 72;
  scene_machine.logo_draw_list.set_rect(SLOT_BANNER, scene_machine.logo_banner, 472 - r, 204, 312 - r, 0,
                                        r + 8, 72, DrawRoutine::Bitmap4Keyed, BANNER_FILE);
  if (s == 9) {
    scene_machine.walker_x = 492;
    scene_machine.walker_y = 286;
  }
  // Kept before step_walker() moves it, so the trail lies one step behind: at step 9 it is at
  // (492, 286) and the walker at (480, 280).
  const int bx = scene_machine.walker_x, by = scene_machine.walker_y;
  step_walker(s);
  if (s == 39) play_sound(VOICE_LOGO, SOUND_ASYNC);
  if (s == 48)
    scene_machine.logo_draw_list.take(SLOT_WALKER);
  else
    scene_machine.logo_draw_list.set_rect(SLOT_WALKER, scene_machine.logo_sprites, scene_machine.walker_x,
                                          scene_machine.walker_y, scene_machine.walker_frame, 0, 32,
                                          32, DrawRoutine::Bitmap4Keyed, SPRITES_FILE);
  scene_machine.logo_draw_list.set_rect(SLOT_TRAIL, scene_machine.logo_sprites, bx, by, TRAIL_COLUMN, 0, 32,
                                        32, DrawRoutine::Bitmap4Keyed, SPRITES_FILE);
}

}  // namespace

void logo_task() {
  const int s = scene_machine.logo_step;
  switch (s) {
    case 0:
      scene_machine.logo_picture = load_picture_bytes(PICTURE_FILE);
      break;
    case 1:
      scene_machine.logo_draw_list.clear();
      scene_machine.logo_draw_list.set_short(SLOT_FADE_IN, scene_machine.logo_picture, LOGO_X, LOGO_Y,
                                             DrawRoutine::Image16Blend, PICTURE_FILE);
      break;
    case 2:
      play_music(MUSIC_LOGO);
      break;
    case 4:
    case 6: draw_frame(); break;
    case 8:
      // The opaque picture has its own slot, so slot 0 can pass from the blend to the trail at
      // step 9 without the picture vanishing.
      scene_machine.logo_draw_list.set_short(SLOT_PICTURE, scene_machine.logo_picture, LOGO_X, LOGO_Y,
                                             DrawRoutine::Image16, PICTURE_FILE);
      draw_frame();
      scene_machine.logo_banner = load_bitmap_bytes(BANNER_FILE);
      scene_machine.logo_sprites = load_bitmap_bytes(SPRITES_FILE);
      break;
    case 49:
      scene_machine.logo_draw_list.clear();
      scene_machine.logo_picture.reset();
      scene_machine.logo_banner.reset();
      scene_machine.logo_sprites.reset();
      prepare_title_sheets();
      scene_machine.pending_ending = 0;
      install_task(0, scene_task);
      break;
    default:
      // Steps 3, 5 and 7 fall through here and neither draw nor flip; they only let a frame pass.
      if (s >= 9 && s <= 48) {
        animate(s);
        draw_frame();
      }
      break;
  }
  scene_machine.logo_step = s + 1;
}

FrameTask first_logo_task() {
  scene_machine.logo_step = 0;
  return logo_task;
}
