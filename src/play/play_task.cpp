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
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

// Runs one frame of the dungeon. play_task may play a voice, refreshes the face pictures, then
// hands the frame to one of the pager, the end of the adventure, the level-up dance or run_state,
// in that precedence. run_state dispatches on play_turn.play_state, and the handlers here choose
// the next state by writing that field. Walking and sleeping split a turn into three parts counted
// by play_turn.step_frame, in step with the monsters' movement. Keys become commands in
// command_from_input. PLAY_WAIT_RELEASE leads on to return_state, so set return_state whenever you
// enter it.
constexpr int IDLE_STATUS_FRAMES = 600;
constexpr int AMBIENT_CHANCE = 50;

// Bits 0x01, 0x02, 0x04 and 0x08 are up, right, down and left; a diagonal is the sum of two, and
// 0x80 turns a walk into a dash, so 0x83 is a dash up-right. The whole mask must match: opposite
// directions, or a direction together with attack, give CMD_NONE.
Command command_for_mask(InputMask mask) {
  switch (mask) {
    case 0x01: return CMD_UP;
    case 0x03: return CMD_UP_RIGHT;
    case 0x02: return CMD_RIGHT;
    case 0x06: return CMD_DOWN_RIGHT;
    case 0x04: return CMD_DOWN;
    case 0x0C: return CMD_DOWN_LEFT;
    case 0x08: return CMD_LEFT;
    case 0x09: return CMD_UP_LEFT;
    case 0x10: return CMD_ATTACK;
    case 0x20: return CMD_BAG;
    case 0x30: return CMD_SUSPEND;
    case 0x40: return CMD_STATUS;
    case 0x81: return CMD_DASH_UP;
    case 0x83: return CMD_DASH_UP_RIGHT;
    case 0x82: return CMD_DASH_RIGHT;
    case 0x86: return CMD_DASH_DOWN_RIGHT;
    case 0x84: return CMD_DASH_DOWN;
    case 0x8C: return CMD_DASH_DOWN_LEFT;
    case 0x88: return CMD_DASH_LEFT;
    case 0x89: return CMD_DASH_UP_LEFT;
    default: return CMD_NONE;
  }
}

// Each call takes a number from the random stream. Callers therefore test their own condition
// first, so that a frame with no reason for a voice draws nothing.
bool chance_one_in_fifty() { return next_random() % AMBIENT_CHANCE == 0; }

const Creature* living_partner() {
  const Creature& c = creature_table[0];
  // Slot 0 alone is not enough: the record counts only while it is on the map (x is not -1), alive
  // and of the partner's kind.
  if (c.x == -1 || c.hp <= 0 || c.kind != MONSTER_PARTNER) return nullptr;
  return &c;
}

void ambient_voices() {
  if (player.status == STATUS_NORMAL) {
    if (player.fullness < 500 && chance_one_in_fifty()) {
      static const char* const hungry[] = {VOICE_SUITA, VOICE_GOHAN, VOICE_MESHI};
      play_sound(hungry[next_random() % 3], SOUND_ASYNC);
    }
    // Multiplying avoids the rounding of a division: with max_hp 100 the cat cries at 19 (95 <
    // 100) but not at 20.
    if (player.hp * 5 < player.max_hp && chance_one_in_fifty()) {
      static const char* const hurt[] = {VOICE_HUNYAA, VOICE_HUMYY};
      play_sound(hurt[next_random() % 2], SOUND_ASYNC);
    }
  }
  if (player.dungeon <= 0) return;
  const Creature* partner = living_partner();
  if (!partner) return;
  const int dx = partner->x - player.x, dy = partner->y - player.y;
  // Compares squared distances, so the partner calls from more than ten cells away: an offset of
  // (6, 8) gives 100 and stays silent, (7, 8) gives 113 and may call.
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
  // Index 0 is the weakest third. With max_hp 30, hp 9 gives 0, hp 10 gives 1 and hp 20 gives 2;
  // full health would give 3, hence the clamp.
  const int g = std::clamp(partner.hp * 3 / partner.max_hp, 0, 2);
  // The picture is read from its file only when the index changes. Code that overwrites this
  // surface must also change shown_partner_face, or the face stays lost until the health crosses a
  // third.
  if (g == dungeon_view.shown_partner_face) return;
  static const char* const faces[] = {PICTURE_PTNS13_3.name, PICTURE_PTNS13_2.name,
                                      PICTURE_PTNS13.name};
  lock_surface(SURFACE_SPECIALS);
  draw_image16_file(0, 0, faces[g]);
  unlock_surface(SURFACE_SPECIALS);
  dungeon_view.shown_partner_face = g;
}

void pager_frame() {
  // A sleeping cat keeps her sleeping bob while the pages are read.
  if (player.status != STATUS_ASLEEP) {
    player.pose = POSE_STANDING;
    player.bob = 0;
  }
  message_pager.message_frames = 0;

  draw_dungeon();
  lock_surface(SURFACE_BACK);
  blend_rect(144, 424, 336, 32, WINDOW_BLUE);
  // The pages lie back to back in message_pages, each ended by a zero byte. pages_read and
  // pages_used are byte offsets, not page numbers, so after a three-byte page at 0 the next one
  // starts at 4.
  if (message_pager.pages_read >= 0 && message_pager.pages_read < message_pager.pages_used)
    draw_text(152, 432, message_pager.message_pages + message_pager.pages_read);
  draw_text(456, 432, sj(message_pager.pager_blink == 0 ? "Ｒ" : "Ｓ"));
  message_pager.pager_blink ^= 1;
  unlock_surface(SURFACE_BACK);
  flip_screen();

  // Reads the key's edge, so one press turns one page however long it is held.
  if (command_from_input(read_input_edge) != CMD_ATTACK) return;
  play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  if (message_pager.pages_read >= 0 && message_pager.pages_read < message_pager.pages_used)
    message_pager.pages_read +=
        static_cast<int>(strnlen(message_pager.message_pages + message_pager.pages_read,
                                 message_pager.pages_used - message_pager.pages_read)) +
        1;
  // After the last page the interrupted state resumes by way of PLAY_WAIT_RELEASE; otherwise the
  // attack key that closed the page, still held, would strike at once in the walking state.
  if (message_pager.pages_read >= message_pager.pages_used) {
    clear_pages();
    message_pager.pager_blink = 0;
    play_turn.return_state = play_turn.play_state;
    play_turn.play_state = PLAY_WAIT_RELEASE;
  }
}

void level_up_frame() {
  draw_dungeon();
  // The look changes every two frames. Counted from 0, the dance lasts 21 frames, and its last one
  // (20 / 2 = 10, even) leaves the cat standing with facing 0. play_state is untouched, so the
  // interrupted state goes on afterwards.
  const bool odd = (play_turn.level_up_counter / 2) % 2 == 1;
  player.facing = odd ? 192 : 0;
  player.pose = odd ? POSE_ASLEEP : POSE_STANDING;
  play_turn.level_up_counter += 1;
  if (play_turn.level_up_counter > 20) play_turn.level_up_show = 0;
  flip_screen();
}

void banner_frame() {
  draw_dungeon();
  const int n = static_cast<int>(std::strlen(dungeon_view.banner_text));
  lock_surface(SURFACE_BACK);
  // Eight pixels per byte, since a two-byte Shift_JIS character is 16 wide. Box and text are
  // centred on x 320: 20 bytes give a box from 232 to 408 with the text starting at 240.
  blend_rect(312 - 4 * n, 224, 8 * n + 16, 32, WINDOW_BLUE);
  draw_text(320 - 4 * n, 232, dungeon_view.banner_text);
  unlock_surface(SURFACE_BACK);
  flip_screen();
  dungeon_view.banner_count -= 1;
  // The test is for below zero, so the 30 set by show_banner gives 31 frames.
  if (dungeon_view.banner_count < 0) set_play_state(PLAY_WALK);
}

void wait_release_frame() {
  draw_dungeon();
  flip_screen();
  // Reads the held keys, not the edge. A combination that maps to no command counts as released
  // too.
  if (command_from_input(read_input) != CMD_NONE) return;
  play_turn.play_state = play_turn.return_state;
  clear_remembered_commands();
}

// The world keeps turning while the cat sleeps; INPUT_D lets a whole turn pass in one frame.
void sleep_turn() {
  static constexpr int BOB[4] = {0, 1, 0, 1};
  // Three passes are allowed only from step 0, so they cover exactly one turn and a change to
  // PLAY_MONSTER_ACT can come only in the last pass.
  const int passes = (play_turn.step_frame == 0 && (read_input() & INPUT_D)) ? 3 : 1;
  for (int i = 0; i < passes; ++i) {
    tick_creature_statuses();
    if (play_turn.step_frame == 0) begin_monster_turn();
    // She wakes only on the last third of a turn, so that walking starts again at step 0. A
    // counter of 30 set before step 0 runs out after ten turns, dips to -2 and ends on the last
    // pass of the eleventh.
    if (player.status_counter <= 0 && play_turn.step_frame == 2) {
      player.status = STATUS_NORMAL;
      player.status_counter = 0;
      player.pose = POSE_STANDING;
      // Asleep, facing holds an animation column, not a direction; it must be reset before walking
      // or striking uses it again.
      player.facing = 0;
      clear_remembered_commands();
    } else {
      player.pose = POSE_ASLEEP;
      player.status_counter -= 1;
      player.facing = ((play_turn.anim_counter / 4) % 2) * 48;
      player.bob = -BOB[(play_turn.anim_counter / 16) % 4];
    }
    // move_monsters comes first in the condition because it has to run on every pass; its answer
    // matters only on the last one.
    if (move_monsters(play_turn.step_frame) && play_turn.step_frame == 2) {
      play_turn.after_monsters_state = PLAY_WALK;
      play_turn.play_state = PLAY_MONSTER_ACT;
    }
    play_turn.step_frame = (play_turn.step_frame + 1) % 3;
    end_of_action_upkeep();
    play_turn.turn_counter = (play_turn.turn_counter + 1) % 360;
    // Every 90 passes, which is 30 turns. The wrap at 360 is a multiple of 90 and keeps the
    // spacing even.
    if (play_turn.turn_counter % 90 == 0) spawn_wandering_monster(player.x, player.y);
  }
}

void walking_turn() {
  const int status = player.status;
  if (status == STATUS_ASLEEP) {
    sleep_turn();
  } else if (status == STATUS_NORMAL || status == STATUS_CONFUSED || status == STATUS_BLIND ||
             status == STATUS_SLOWED) {
    // The command is read once per turn and kept for all three steps, so letting go of the key
    // halfway does not leave the cat between two cells.
    if (play_turn.step_frame == 0)
      play_turn.latched_command = command_from_input(read_input);
    if (is_dash(play_turn.latched_command)) {
      Command dash = walk_command(command_direction(play_turn.latched_command));
      // A dash does the three steps of a cell in one frame. player_step may rewrite the local
      // copy: if the way is blocked it becomes CMD_NONE and the other two calls do not move her.
      for (int i = 0; i < 3; ++i) player_step(dash, true);
    } else {
      player_step(play_turn.latched_command, false);
    }
  }
  // The cat never has the other statuses; such a frame only redraws.
  draw_dungeon();
  if (play_turn.idle_frames > IDLE_STATUS_FRAMES) draw_status_window(170);
  flip_screen();
  // The wrap at 256 is a multiple of the eight-count walking cycle in player_step, so the gait
  // does not jump.
  play_turn.walk_counter = (play_turn.walk_counter + 1) % 256;
}

void run_state() {
  switch (play_turn.play_state) {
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
    case PLAY_POT_CANNOT_TAKE: pot_state_frame(play_turn.play_state); break;
    case PLAY_CHEST: chest_prompt_frame(adventure.camera_x, adventure.camera_y); break;
    case PLAY_FALL: pit_fall_frame(); break;
    case PLAY_WAIT_RELEASE: wait_release_frame(); break;
    case PLAY_CURSED: cursed_frame(); break;
    case PLAY_SHOP: shop_frame(); break;
    case PLAY_SUSPEND_PROMPT: suspend_prompt_frame(); break;
    default:
      if (in_shop_intro(play_turn.play_state)) {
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
  // Fifths, weakest first: 45 of 100 gives 2, and full health gives 5, clamped to 4. A max_hp of 0
  // shows the weakest face instead of dividing by zero.
  const int f = player.max_hp > 0 ? std::clamp(player.hp * 5 / player.max_hp, 0, 4) : 0;
  if (f == dungeon_view.shown_player_face) return;
  static const char* const faces[] = {PICTURE_NFACE5.name, PICTURE_NFACE4.name, PICTURE_NFACE3.name,
                                      PICTURE_NFACE2.name, PICTURE_NFACE1.name};
  lock_surface(SURFACE_FACES);
  draw_image16_file(384, 0, faces[f]);
  unlock_surface(SURFACE_FACES);
  dungeon_view.shown_player_face = f;
}

void play_task() {
  ambient_voices();
  update_faces();
  // Pending pages come before everything else, so the last messages can be read before the
  // adventure ends, and no turn advances behind them.
  if (message_pager.pages_pending) {
    pager_frame();
  } else if (adventure_over()) {
    if (!adventure_outcome.end_of_adventure) {
      std::fputs("porutika: the play task has no end of an adventure installed\n", stderr);
      std::abort();
    }
    adventure_outcome.end_of_adventure();
  } else if (play_turn.level_up_show) {
    level_up_frame();
  } else {
    run_state();
  }
  play_turn.anim_counter = (play_turn.anim_counter + 1) % 400;
  // Keeps the edge reader current on frames that read only the held mask, so that a screen or
  // page opened while a key is held (walking, striking, dashing) waits for a fresh press.
  read_input_edge();
}

Command command_from_input(InputMask (*reader)()) {
  InputMask mask = reader();
  // The reader above is called even when a mask is injected, so its own state keeps up. An
  // injected mask serves one call; -1 means none, while 0 is a real "no key".
  if (play_turn.injected_mask >= 0) {
    mask = static_cast<InputMask>(play_turn.injected_mask);
    play_turn.injected_mask = -1;
  }
  // Every call shifts the history, so a second call within one frame makes the first one's command
  // the previous one.
  play_turn.last_command = play_turn.current_command;
  play_turn.current_command = command_for_mask(mask);
  return play_turn.current_command;
}

Command menu_command() { return command_from_input(read_input_edge); }

void show_banner(const char* text) {
  play_turn.play_state = PLAY_BANNER;
  // The text is copied and cut to the buffer, so the caller's string need not outlive the call;
  // null shows an empty banner.
  std::snprintf(dungeon_view.banner_text, sizeof dungeon_view.banner_text, "%s",
                text ? text : "");
  dungeon_view.banner_count = 30;
}

const char* current_banner_text() { return dungeon_view.banner_text; }
int banner_frames_left() { return dungeon_view.banner_count; }

void draw_dungeon() {
  // Callers that draw over the dungeon must lock the back buffer again, as pager_frame and
  // banner_frame do.
  draw_play_screen();
  unlock_surface(SURFACE_BACK);
}

void fill_format(char* out, size_t size, const char* format, const char* arg) {
  if (size == 0) return;
  // A byte search is enough: "%" is never the second byte of a Shift_JIS character. Only the first
  // "%s" is replaced.
  const char* at = std::strstr(format, "%s");
  if (!at) {
    std::snprintf(out, size, "%s", format);
    return;
  }
  // `format` is passed as data, so other percent signs in it come out unchanged.
  std::snprintf(out, size, "%.*s%s%s", static_cast<int>(at - format), format, arg ? arg : "",
                at + 2);
}
