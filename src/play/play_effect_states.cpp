// The play task's states that play an animation and then hand the turn to the monsters, the
// monsters' own two phases, aiming and the flights.
#include "audio/sound.h"
#include "base/random.h"
#include "creatures/blows.h"
#include "creatures/flights.h"
#include "creatures/monster_turns.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "ids/directions.h"
#include "ids/sounds.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

// The step at which both the scan and the wave pictures count as finished.
constexpr int PICTURE_STEPS = 16;
constexpr int BURST_FRAMES = 3;
constexpr int FIRE_FRAMES = 21;

void reset_pose() {
  // A sleeping cat keeps her pose through an effect; the bob is cleared either way.
  if (player.status != STATUS_ASLEEP) player.pose = POSE_STANDING;
  player.bob = 0;
}

// Changes the state and nothing more. The monsters' turn itself was begun earlier, by
// use_selected_item or start_throw for instance.
void then_monsters() { play_turn.play_state = PLAY_MONSTER_MOVE; }

// Pages gathered during an effect are held back until its picture ends; with none gathered,
// nothing is set pending.
void open_pages() {
  if (message_pager.pages_used > 0) message_pager.pages_pending = 1;
}

void blink_over_player() {
  sprite_start(cell_screen_x(player.x, adventure.camera_x) + 40,
               cell_screen_y(player.y, adventure.camera_y) - 12 - player.frame_height, 528, 352);
}

void the_fire() {
  play_sound(SOUND_EXPLOSION, SOUND_ASYNC);
  show_message(40, sj("だいかえん！"));
  // The facing is stored as a pixel offset into the sprite sheet, so dividing by the frame width
  // gives the direction: 96 with a width of 32 is direction 3. The mask keeps the index within 0
  // ... 7, and a width of zero falls back to 0.
  const int d = player.frame_width > 0 ? (player.facing / player.frame_width) & 7 : 0;
  const int tx = player.x + FACING_DX[d], ty = player.y + FACING_DY[d];
  fire_start(cell_screen_x(tx, adventure.camera_x), cell_screen_y(ty, adventure.camera_y) - 12);
  // The flames start even beyond the edge of the map, but the grid must not be read there.
  if (!in_map(tx, ty)) return;
  const int occupant = occupant_of(terrain_grid[cell_index(tx, ty)]);
  // Occupant codes from OCCUPANT_FIRST_CREATURE up hold a creature's index plus that base, which
  // is subtracted again for the damage.
  if (occupant < OCCUPANT_FIRST_CREATURE) return;
  int damage = 0;
  // Four rolls of 0 ... 24 add up to 0 ... 96, with middling totals more likely than a single roll
  // would make them.
  for (int i = 0; i < 4; ++i) damage += next_random() % 25;
  damage_creature(occupant - OCCUPANT_FIRST_CREATURE, damage, adventure.camera_x,
                  adventure.camera_y);
}

void monster_move_frame() {
  monster_only_substep();
  draw_dungeon();
  // A step frame of zero after the substep means the monsters have finished moving, and their
  // attacks can follow.
  if (play_turn.step_frame == 0) {
    play_turn.play_state = PLAY_MONSTER_ACT;
    if (player.status == STATUS_NORMAL) {
      player.pose = POSE_STANDING;
      player.bob = 0;
    }
  }
}

void monster_act_frame() {
  const int result = attack_phase_step();
  draw_dungeon();
  // A nonzero result keeps the phase going. The state is tested too, so that a state set during
  // the step is not overwritten below.
  if (result != 0 || play_turn.play_state != PLAY_MONSTER_ACT) return;
  // A slowed cat gives the monsters two turns. The first pass finds the flag at 0, sets it and
  // sends them round again; the second finds it at 1, clears it and goes on to
  // after_monsters_state. Without the flag they would go round for as long as she is slowed.
  if (player.status == STATUS_SLOWED && !play_turn.slow_bonus_turn) {
    begin_monster_turn();
    play_turn.slow_bonus_turn = 1;
    play_turn.play_state = PLAY_MONSTER_MOVE;
  } else {
    play_turn.slow_bonus_turn = 0;
    play_turn.play_state = play_turn.after_monsters_state;
  }
}

void aim_frame() {
  draw_dungeon();
  // Called after draw_dungeon so that the arrows lie on top. A result of -1 means no choice yet
  // and leaves the state as it is.
  const int d = aim_direction(adventure.camera_x, adventure.camera_y);
  if (d == 0) {
    set_play_state(PLAY_WAIT_RELEASE);
  } else if (d >= 1 && d <= 8) {
    start_throw(d, adventure.camera_x, adventure.camera_y);
  }
}

// "Reset the pose; draw; one step of the picture" and what follows its sixteenth step.
bool picture_done() {
  reset_pose();
  draw_dungeon();
  // Each call advances the picture, so a state may call picture_done just once a frame.
  return scan_step() >= PICTURE_STEPS;
}

// The second half of the freeze and poison effects: kind 0 is the freeze, any other the poison.
// They differ in message and picture and then share PLAY_FX_RAIN.
void start_rain(int message_kind) {
  play_sound(SOUND_RAIN, SOUND_ASYNC);
  if (message_kind == 0) {
    show_message(40, sj("まわりのてきがうごけなくなった！"));
    rain_start(368, 80, 368, 96);
  } else {
    show_message(40, sj("すべてがどくされる！"));
    rain_start(368, 112, 368, 128);
  }
  play_turn.play_state = PLAY_FX_RAIN;
}

}  // namespace

void warp_player() {
  // The old cell has to be released while the position still names it; afterwards the cat would be
  // left marked in two places.
  clear_occupant(player.x, player.y);
  int x, y;
  // Repeats until a free cell turns up, so the floor must have at least one.
  do {
    x = next_random() % MAP_WIDTH;
    y = next_random() % MAP_HEIGHT;
  } while (!is_free_walkable(x, y));
  player.x = x;
  player.y = y;
  set_occupant(x, y, OCCUPANT_PLAYER);
  // The camera counts three units to a cell, so it jumps straight to the new place: column 20
  // gives 60.
  adventure.camera_x = 3 * x;
  adventure.camera_y = 3 * y;
  reveal_at(x, y);
}

// Runs one frame of the current state and flips the screen once at the end, so the handlers draw
// without flipping. For a state it does not handle it returns false with nothing drawn, leaving
// the frame to the caller.
bool effect_state_frame() {
  switch (play_turn.play_state) {
    case PLAY_MONSTER_MOVE: monster_move_frame(); break;
    case PLAY_MONSTER_ACT: monster_act_frame(); break;
    case PLAY_TRAP_FX:
      reset_pose();
      draw_dungeon();
      if (burst_step() >= BURST_FRAMES) {
        open_pages();
        // A trap's burst returns to walking, while the item's burst further down hands over to the
        // monsters.
        play_turn.play_state = PLAY_WALK;
      }
      break;
    case PLAY_FX_GATHER:
      reset_pose();
      draw_dungeon();
      if (gather_step() < 1) then_monsters();
      break;
    case PLAY_FX_RING:
      reset_pose();
      draw_dungeon();
      if (ring_step() < 1) then_monsters();
      break;
    case PLAY_FX_SCAN:
      if (picture_done()) then_monsters();
      break;
    case PLAY_FX_BURST:
      reset_pose();
      draw_dungeon();
      if (burst_step() >= BURST_FRAMES) then_monsters();
      break;
    case PLAY_FX_HOP:
      draw_dungeon();
      if (hop_step() < 1) {
        // The pose is left alone during the hop and put right at its end, along with the facing.
        player.pose = POSE_STANDING;
        player.facing = 0;
        open_pages();
        then_monsters();
      }
      break;
    case PLAY_FX_WAVE:
      reset_pose();
      draw_dungeon();
      if (wave_step() >= PICTURE_STEPS) then_monsters();
      break;
    case PLAY_FX_BLAST:
      if (picture_done()) {
        // The damage falls in the frame the picture ends; the state changes at once, so it is
        // dealt a single time.
        damage_area(player.x, player.y, 20, adventure.camera_x, adventure.camera_y);
        sparks_start(40);
        then_monsters();
      }
      break;
    case PLAY_AIM: aim_frame(); break;
    case PLAY_THROW:
      draw_dungeon();
      // The flight step names the next state on each frame, and returning PLAY_THROW keeps the
      // item flying.
      play_turn.play_state = throw_flight_step(player.x, player.y);
      open_pages();
      break;
    case PLAY_FX_FREEZE:
      if (picture_done()) start_rain(0);
      break;
    case PLAY_FX_RAIN:
      draw_dungeon();
      if (rain_step() == 0) then_monsters();
      break;
    case PLAY_FX_WARP:
      if (picture_done()) {
        warp_player();
        then_monsters();
      }
      break;
    case PLAY_FX_POISON:
      if (picture_done()) start_rain(1);
      break;
    case PLAY_MONSTER_SHOT:
      draw_dungeon();
      play_turn.play_state = monster_missile_step();
      break;
    case PLAY_FX_BLINK:
      reset_pose();
      draw_dungeon();
      if (blink_step() < 1) then_monsters();
      break;
    case PLAY_FX_IDENTIFY:
      if (picture_done()) {
        show_message(40, sj("アイテムがしきべつされた！"));
        blink_over_player();
        // The blink state passes the turn on to the monsters, so this effect does not do it
        // itself; the light effect ends the same way.
        play_turn.play_state = PLAY_FX_BLINK;
      }
      break;
    case PLAY_FX_FIRE:
      if (picture_done()) {
        // The hit is worked out here, once; PLAY_FX_FIRE_HIT then plays the flames and opens the
        // pages after them.
        the_fire();
        play_turn.play_state = PLAY_FX_FIRE_HIT;
      }
      break;
    case PLAY_FX_FIRE_HIT:
      draw_dungeon();
      if (fire_step() >= FIRE_FRAMES) {
        open_pages();
        then_monsters();
      }
      break;
    case PLAY_FX_LIGHT:
      if (picture_done()) {
        adventure.floor_lit = 1;
        show_message(40, sj("あたりがあかるくなった！"));
        blink_over_player();
        play_turn.play_state = PLAY_FX_BLINK;
      }
      break;
    default: return false;
  }
  flip_screen();
  return true;
}

// Draws the arrows round the cat and reads the choice: 1 ... 8 for a direction, 0 to cancel, -1
// while nothing is chosen.
int aim_direction(int cam_x, int cam_y) {
  const Command c = menu_command();
  // The arrows blink: shown on two counts of three and left out when the remainder is 2.
  if (play_turn.anim_counter % 3 != 2) {
    for (int i = 0; i < 8; ++i)
      blit_keyed(cell_screen_x(player.x + DIR_DX[i + 1], cam_x) + 8,
                 cell_screen_y(player.y + DIR_DY[i + 1], cam_y) - 6, 1, 384 + 32 * i, 448, 32, 32);
  }
  if (is_walk(c)) return command_direction(c);
  if (c == CMD_STATUS) return 0;
  return -1;
}

void start_throw(int direction_command, int cam_x, int cam_y) {
  // The item and the mode were already stored by aim_selected, so only the rest of the flight is
  // filled in here.
  play_turn.flight.dir = direction_command;
  play_turn.flight.distance = 1;
  play_turn.flight.camera_x = cam_x;
  play_turn.flight.camera_y = cam_y;
  play_turn.play_state = PLAY_THROW;
  // Stored as a sheet offset, the form the_fire divides back into a direction.
  player.facing = facing_index(direction_command) * FACING_COLUMN_WIDTH;
  // The turn is spent here, once a direction is chosen, and not when the command is picked.
  begin_monster_turn();
  play_sound(SOUND_WHOOSH, SOUND_ASYNC);
}

