// The dungeon play task: one frame of it, the commands read from the input mask, the pager, the
// banner, the walking turn and the sleep turn. The effect states live in play_effect_states.cpp,
// the shop keeper's introduction in shop_intro.cpp.
#include "play/play_task.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "base/random.h"
#include "creatures/hunger.h"
#include "creatures/monster_turns.h"
#include "dungeon/floor_population.h"
#include "dungeon/map_view.h"
#include "dungeon/traps.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "ids/surfaces.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/messages.h"
#include "state/play_task_state.h"
#include "state/player_record.h"

namespace {

// Runs one frame of the dungeon: voices and faces first, then either the pager, the adventure's
// end, the level-up dance or the handler for play_state, in that order of precedence. Input masks
// become commands in command_from_input, which also remembers the command before. A turn of
// walking or sleeping is split into thirds counted by step_frame, and the command latched at third
// 0 serves the whole turn. Handlers pass control on by setting play_state, often through
// PLAY_WAIT_RELEASE, which enters return_state once the keys are up.
constexpr int IDLE_STATUS_FRAMES = 600;
constexpr int AMBIENT_CHANCE = 50;

Command command_for_mask(InputMask mask) {
  // The low four bits are directions, and two neighbouring bits make the diagonal between them:
  // 0x02 is 3, 0x04 is 5, and 0x06 is 4. Bit 0x80 adds 10 for a dash, so 0x86 is 14. The match is
  // exact, so opposite directions or a stray extra bit give CMD_NONE.
  switch (mask) {
    case 0x01: return 1;
    case 0x03: return 2;
    case 0x02: return 3;
    case 0x06: return 4;
    case 0x04: return 5;
    case 0x0C: return 6;
    case 0x08: return 7;
    case 0x09: return 8;
    case 0x10: return CMD_ATTACK;
    case 0x20: return CMD_BAG;
    case 0x30: return CMD_SUSPEND;
    case 0x40: return CMD_STATUS;
    case 0x81: return 11;
    case 0x83: return 12;
    case 0x82: return 13;
    case 0x86: return 14;
    case 0x84: return 15;
    case 0x8C: return 16;
    case 0x88: return 17;
    case 0x89: return 18;
    default: return CMD_NONE;
  }
}

bool chance_one_in_fifty() { return next_random() % AMBIENT_CHANCE == 0; }

const Creature* living_partner() {
  const Creature& c = creature_table[0];
  if (c.x == -1 || c.hp <= 0 || c.kind != MONSTER_PARTNER) return nullptr;
  return &c;
}

void ambient_voices() {
  if (player.status == STATUS_NORMAL) {
    if (player.fullness < 500 && chance_one_in_fifty()) {
      static const char* const hungry[] = {VOICE_SUITA, VOICE_GOHAN, VOICE_MESHI};
      play_sound(hungry[next_random() % 3], SOUND_ASYNC);
    }
    // Multiplying avoids the rounding of a division: with max_hp 50 she complains at 9 (45 < 50)
    // but not at 10.
    if (player.hp * 5 < player.max_hp && chance_one_in_fifty()) {
      static const char* const hurt[] = {VOICE_HUNYAA, VOICE_HUMYY};
      play_sound(hurt[next_random() % 2], SOUND_ASYNC);
    }
  }
  if (player.dungeon <= 0) return;
  const Creature* partner = living_partner();
  if (!partner) return;
  const int dx = partner->x - player.x, dy = partner->y - player.y;
  // The squared distance must exceed 100, so the partner calls from more than ten cells away; an
  // offset of 6 and 8 is exactly 100 and stays silent.
  if (dx * dx + dy * dy > 100 && chance_one_in_fifty()) {
    static const char* const calling[] = {VOICE_TUFIRUO, VOICE_DOKO};
    play_sound(calling[next_random() % 2], SOUND_ASYNC);
  }
  if (partner->hp * 3 < partner->max_hp && chance_one_in_fifty()) {
    static const char* const aching[] = {VOICE_ITAINAA, VOICE_ITAIYOO};
    play_sound(aching[next_random() % 2], SOUND_ASYNC);
  }
}

void update_faces() {
  update_player_face();
  if (player.dungeon <= 0) return;
  const Creature& partner = creature_table[0];
  // A floor without a partner record in slot 0 (a save file can hold anything) keeps its face.
  if (partner.max_hp <= 0) return;
  // Health is sorted into thirds: of 30, 9 gives 0, 10 gives 1 and 20 gives 2. Full health would
  // give 3, which the clamp brings back to 2.
  const int g = std::clamp(partner.hp * 3 / partner.max_hp, 0, 2);
  if (g == play_task_state.shown_partner_face) return;
  static const char* const faces[] = {PICTURE_PTNS13_3.name, PICTURE_PTNS13_2.name,
                                      PICTURE_PTNS13.name};
  lock_surface(SURFACE_SPECIALS);
  draw_image16_file(0, 0, faces[g]);
  unlock_surface(SURFACE_SPECIALS);
  play_task_state.shown_partner_face = g;
}

void pager_frame() {
  // A sleeping cat keeps her sleeping bob while the pages are read.
  if (player.status != STATUS_ASLEEP) {
    player.pose = POSE_STANDING;
    player.bob = 0;
  }
  play_task_state.message_frames = 0;

  draw_dungeon();
  lock_surface(SURFACE_BACK);
  blend_rect(144, 424, 336, 32, WINDOW_BLUE);
  if (play_task_state.pages_read >= 0 && play_task_state.pages_read < play_task_state.pages_used)
    draw_text(152, 432, play_task_state.message_pages + play_task_state.pages_read);
  draw_text(456, 432, sj(play_task_state.pager_blink == 0 ? "Ｒ" : "Ｓ"));
  play_task_state.pager_blink ^= 1;
  unlock_surface(SURFACE_BACK);
  flip_screen();

  if (command_from_input(read_input_edge) != CMD_ATTACK) return;
  play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  // The pages are zero-terminated strings laid end to end, and pages_read is the offset of the
  // current one. With "AB" and "CDE", pages_used is 7 and the offset goes 0, 3, 7, which ends the
  // reading. strnlen keeps the search inside the used bytes if a terminator is missing.
  if (play_task_state.pages_read >= 0 && play_task_state.pages_read < play_task_state.pages_used)
    play_task_state.pages_read +=
        static_cast<int>(strnlen(play_task_state.message_pages + play_task_state.pages_read,
                                 play_task_state.pages_used - play_task_state.pages_read)) +
        1;
  if (play_task_state.pages_read >= play_task_state.pages_used) {
    clear_pages();
    play_task_state.pager_blink = 0;
    // The interrupted state is resumed after the key is released; otherwise the press that closed
    // the last page could also strike a blow.
    play_task_state.return_state = play_task_state.play_state;
    play_task_state.play_state = PLAY_WAIT_RELEASE;
  }
}

void level_up_frame() {
  draw_dungeon();
  // The pose changes every two frames. Counting from 0, the last frame is number 20, where 20 / 2
  // is even, so she ends standing and facing 0.
  const bool odd = (play_task_state.level_up_counter / 2) % 2 == 1;
  player.facing = odd ? 192 : 0;
  player.pose = odd ? POSE_ASLEEP : POSE_STANDING;
  play_task_state.level_up_counter += 1;
  if (play_task_state.level_up_counter > 20) play_task_state.level_up_show = 0;
  flip_screen();
}

void banner_frame() {
  draw_dungeon();
  const int n = static_cast<int>(std::strlen(play_task_state.banner_text));
  lock_surface(SURFACE_BACK);
  // Text is 8 pixels a byte, centred on x 320 with a margin of 8: ten bytes give a box from 272 to
  // 368 and text from 280.
  blend_rect(312 - 4 * n, 224, 8 * n + 16, 32, WINDOW_BLUE);
  draw_text(320 - 4 * n, 232, play_task_state.banner_text);
  unlock_surface(SURFACE_BACK);
  flip_screen();
  play_task_state.banner_count -= 1;
  // The test is for below 0, so a count of 30 shows the banner for 31 frames.
  if (play_task_state.banner_count < 0) set_play_state(PLAY_WALK);
}

void wait_release_frame() {
  draw_dungeon();
  flip_screen();
  if (command_from_input(read_input) != CMD_NONE) return;
  play_task_state.play_state = play_task_state.return_state;
  clear_remembered_commands();
}

// The world keeps turning while the cat sleeps; INPUT_D lets a whole turn pass in one frame.
void sleep_turn() {
  static constexpr int BOB[4] = {0, 1, 0, 1};
  // Three passes are taken just from third 0, so they cover a whole turn and end with step_frame
  // back at 0.
  const int passes = (play_task_state.step_frame == 0 && (read_input() & INPUT_D)) ? 3 : 1;
  for (int i = 0; i < passes; ++i) {
    tick_creature_statuses();
    if (play_task_state.step_frame == 0) begin_monster_turn();
    // She wakes at the last third even if the counter ran out earlier. That keeps the turn whole,
    // and the next frame can latch a fresh command at third 0.
    if (player.status_counter <= 0 && play_task_state.step_frame == 2) {
      player.status = STATUS_NORMAL;
      player.status_counter = 0;
      player.pose = POSE_STANDING;
      player.facing = 0;
      clear_remembered_commands();
    } else {
      player.pose = POSE_ASLEEP;
      player.status_counter -= 1;
      player.facing = ((play_task_state.anim_counter / 4) % 2) * 48;
      player.bob = -BOB[(play_task_state.anim_counter / 16) % 4];
    }
    // When the monsters' move calls for an act phase, it runs first; PLAY_WALK then leads back
    // here if she is still asleep.
    if (move_monsters(play_task_state.step_frame) && play_task_state.step_frame == 2) {
      play_task_state.after_monsters_state = PLAY_WALK;
      play_task_state.play_state = PLAY_MONSTER_ACT;
    }
    play_task_state.step_frame = (play_task_state.step_frame + 1) % 3;
    end_of_action_upkeep();
    play_task_state.turn_counter = (play_task_state.turn_counter + 1) % 360;
    // turn_counter counts thirds, so 90 of them make a spawn attempt once in 30 turns.
    if (play_task_state.turn_counter % 90 == 0) spawn_wandering_monster(player.x, player.y);
  }
}

void walking_turn() {
  const int status = player.status;
  if (status == STATUS_ASLEEP) {
    sleep_turn();
  } else if (status == STATUS_NORMAL || status == STATUS_CONFUSED || status == STATUS_BLIND ||
             status == STATUS_SLOWED) {
    // Reading at third 0 alone lets a started step finish after the key is released. A frame
    // without a turn leaves step_frame at 0, so the input is read again next frame.
    if (play_task_state.step_frame == 0)
      play_task_state.latched_command = command_from_input(read_input);
    if (play_task_state.latched_command >= 11 && play_task_state.latched_command <= 18) {
      // A copy is needed because player_step may rewrite its command: a blocked dash becomes
      // CMD_NONE for the remaining passes, and confusion swaps the direction for all three.
      // Command 14 dashes in direction 4.
      Command dash = play_task_state.latched_command - 10;
      for (int i = 0; i < 3; ++i) player_step(dash, true);
    } else {
      // Passing the latched command itself carries a confused direction over to the turn's other
      // two frames.
      player_step(play_task_state.latched_command, false);
    }
  }
  // The cat never has the other statuses; such a frame only redraws.
  draw_dungeon();
  if (play_task_state.idle_frames > IDLE_STATUS_FRAMES) draw_status_window(170);
  flip_screen();
  play_task_state.walk_counter = (play_task_state.walk_counter + 1) % 256;
}

void run_state() {
  switch (play_task_state.play_state) {
    case PLAY_WALK: walking_turn(); break;
    case PLAY_BANNER: banner_frame(); break;
    case PLAY_STATUS: status_screen_frame(); break;
    case PLAY_BAG: bag_frame(); break;
    case PLAY_ITEM_MENU: item_menu_frame(); break;
    case PLAY_EXAMINE: examine_frame(); break;
    case PLAY_STAIRS_PROMPT: stairs_prompt_frame(); break;
    case PLAY_DESCEND: descend_frame(); break;
    case PLAY_FLOOR_INTRO: floor_intro_frame(); break;
    case PLAY_POT_TAKE:
    case PLAY_POT_PUT:
    case PLAY_POT_PUT_FULL:
    case PLAY_POT_FULL:
    case PLAY_POT_BAG_FULL:
    case PLAY_POT_CANNOT_TAKE: pot_state_frame(play_task_state.play_state); break;
    case PLAY_CHEST: chest_prompt_frame(adventure.camera_x, adventure.camera_y); break;
    case PLAY_FALL: pit_fall_frame(); break;
    case PLAY_WAIT_RELEASE: wait_release_frame(); break;
    case PLAY_CURSED: cursed_frame(); break;
    case PLAY_SHOP: shop_frame(); break;
    case PLAY_SUSPEND_PROMPT: suspend_prompt_frame(); break;
    default:
      if (play_task_state.play_state >= PLAY_SHOP_INTRO &&
          play_task_state.play_state <= PLAY_SHOP_INTRO_LAST) {
        shop_intro_frame();
      } else if (!effect_state_frame()) {
        // A state number nothing handles (PLAY_GOAL is ended before dispatch) goes back to walking.
        set_play_state(PLAY_WALK);
        draw_dungeon();
        flip_screen();
      }
      break;
  }
}

}  // namespace

void update_player_face() {
  const int f = player.max_hp > 0 ? std::clamp(player.hp * 5 / player.max_hp, 0, 4) : 0;
  if (f == play_task_state.shown_player_face) return;
  static const char* const faces[] = {PICTURE_NFACE5.name, PICTURE_NFACE4.name, PICTURE_NFACE3.name,
                                      PICTURE_NFACE2.name, PICTURE_NFACE1.name};
  lock_surface(SURFACE_FACES);
  draw_image16_file(384, 0, faces[f]);
  unlock_surface(SURFACE_FACES);
  play_task_state.shown_player_face = f;
}

void play_task() {
  ambient_voices();
  update_faces();
  // Pages come before the end of the adventure, so the last messages can still be read.
  if (play_task_state.pages_pending) {
    pager_frame();
  } else if (adventure_over()) {
    if (!play_task_state.end_of_adventure) {
      std::fputs("porutika: the play task has no end of an adventure installed\n", stderr);
      std::abort();
    }
    play_task_state.end_of_adventure();
  } else if (play_task_state.level_up_show) {
    level_up_frame();
  } else {
    run_state();
  }
  play_task_state.anim_counter = (play_task_state.anim_counter + 1) % 400;
  // Keeps the edge reader current on frames that read only the held mask, so that a screen or
  // page opened while a key is held (walking, striking, dashing) waits for a fresh press.
  read_input_edge();
}

Command command_from_input(InputMask (*reader)()) {
  InputMask mask = reader();
  // The reader has already run, so its own key tracking stays current even when an injected mask
  // replaces the result. An injected mask serves one read; -1 means none.
  if (play_task_state.injected_mask >= 0) {
    mask = static_cast<InputMask>(play_task_state.injected_mask);
    play_task_state.injected_mask = -1;
  }
  // A second call within one frame would push out the previous frame's command, so a handler
  // should read once.
  play_task_state.last_command = play_task_state.current_command;
  play_task_state.current_command = command_for_mask(mask);
  return play_task_state.current_command;
}

Command menu_command() { return command_from_input(read_input_edge); }

void show_banner(const char* text) {
  play_task_state.play_state = PLAY_BANNER;
  std::snprintf(play_task_state.banner_text, sizeof play_task_state.banner_text, "%s",
                text ? text : "");
  play_task_state.banner_count = 30;
}

const char* current_banner_text() { return play_task_state.banner_text; }
int banner_frames_left() { return play_task_state.banner_count; }

void draw_dungeon() {
  // Callers that draw more on top must lock the back surface again, as the banner and the pager
  // do.
  draw_play_screen();
  unlock_surface(SURFACE_BACK);
}

void fill_format(char* out, size_t size, const char* format, const char* arg) {
  if (size == 0) return;
  const char* at = std::strstr(format, "%s");
  if (!at) {
    std::snprintf(out, size, "%s", format);
    return;
  }
  // The format is copied as text around the first "%s", so other percent signs in it are not
  // interpreted: "a%sb" with "X" gives "aXb". A null arg becomes empty text.
  std::snprintf(out, size, "%.*s%s%s", static_cast<int>(at - format), format, arg ? arg : "",
                at + 2);
}
