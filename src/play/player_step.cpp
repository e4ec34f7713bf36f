// One frame of the cat's turn: walking a third of a cell (or a whole cell when dashing), striking,
// or opening a screen, and the bookkeeping that closes every action frame.
#include "play/play_task.h"

#include "audio/sound.h"
#include "base/random.h"
#include "creatures/blows.h"
#include "creatures/hunger.h"
#include "creatures/monster_turns.h"
#include "dungeon/floor_population.h"
#include "gfx/sjis.h"
#include "ids/directions.h"
#include "ids/item_kinds.h"
#include "ids/sounds.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/bag_menus.h"
#include "state/creature.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

// Advances the cat's turn by one third per call to player_step and keeps the monsters in time with
// it. Walking moves cat and monsters together over steps 0, 1 and 2; a blow falls on step 0 and
// the monsters answer after step 2. The command is passed by reference, so a confused or blocked
// step changes what the caller holds for the rest of the turn. Whatever takes no turn returns
// early, before the counters, the upkeep and step_frame move on.
constexpr int NO_TURN = 0;
constexpr int WALKED = 1;
constexpr int STRUCK = 2;
constexpr int BOB[4] = {0, 1, 0, 1};
constexpr int WALK_POSE[4] = {0, 1, 0, 2};

bool way_is_free(int dx, int dy) {
  const int x = player.x, y = player.y;
  if (!is_free_walkable(x + dx, y + dy)) return false;
  // A diagonal also needs both cells beside it free, so no corner is cut: from (5, 5) to (6, 4),
  // the cells (6, 5) and (5, 4) must be walkable as well.
  if (dx != 0 && dy != 0)
    return is_free_walkable(x + dx, y) && is_free_walkable(x, y + dy);
  return true;
}

// Keeps the cat within eight sub-cells of the camera on the axis she moves along.
void follow_with_camera(int dx, int dy) {
  // The camera counts in thirds of a cell, 16 pixels across and 12 down. At x 5 with offset -32
  // the cat is at 15 - 2 = 13; a camera at 4 is nine behind and moves to 5. One unit per call
  // matches her walking speed.
  const int sub_x = 3 * player.x + player.step_offset_x / 16;
  const int sub_y = 3 * player.y + player.step_offset_y / 12;
  if (dy < 0 && adventure.camera_y - sub_y > 8) adventure.camera_y -= 1;
  if (dy > 0 && sub_y - adventure.camera_y > 8) adventure.camera_y += 1;
  if (dx > 0 && sub_x - adventure.camera_x > 8) adventure.camera_x += 1;
  if (dx < 0 && adventure.camera_x - sub_x > 8) adventure.camera_x -= 1;
}

// False when the cat only turned (blocked on the first frame of the turn).
bool walk(Command& command) {
  const int direction = command_direction(command);
  const int d = facing_index(direction);
  const int dx = DIR_DX[direction], dy = DIR_DY[direction];
  player.facing = d * FACING_COLUMN_WIDTH;
  // Only step 0 can be refused. Later the cat already stands on the new cell, so way_is_free looks
  // at the one beyond it, which must not stop her halfway.
  if (!way_is_free(dx, dy) && play_turn.step_frame == 0) {
    command = CMD_NONE;
    return false;
  }
  // A zero offset on the axis of movement means that she stands exactly on a cell.
  const bool first_frame = dx != 0 ? player.step_offset_x == 0 : player.step_offset_y == 0;
  player.step_offset_y += 12 * dy;
  player.step_offset_x += 16 * dx;
  // The cat takes the new cell at once and the picture catches up: going right, the offset runs
  // -32, -16, 0. The old cell must be cleared before x and y change, or her mark would stay
  // behind.
  if (first_frame) {
    clear_occupant(player.x, player.y);
    player.x += dx;
    player.y += dy;
    if (dy != 0) player.step_offset_y = -24 * dy;
    if (dx != 0) player.step_offset_x = -32 * dx;
    mark_player_cell();
  }
  player.pose = POSE_STANDING + 64 * WALK_POSE[(play_turn.walk_counter / 2) % 4];
  follow_with_camera(dx, dy);
  return true;
}

void strike_frame() {
  // The blow falls on step 0 alone; the other two steps only show her standing again.
  if (play_turn.step_frame != 0) {
    player.pose = POSE_STANDING;
    return;
  }
  clear_pages();
  player.pose = POSE_STRIKING;
  const int d = (player.facing / FACING_COLUMN_WIDTH) & 7;
  cat_melee_strike(player.x + FACING_DX[d], player.y + FACING_DY[d]);
  if (equipped_kind(CATEGORY_WEAPON) == KIND_THREE_WAY_WEAPON) {
    // The two neighbouring directions; adding 7 steps back by one without going negative, so
    // facing 0 also strikes 1 and 7.
    for (int side : {(d + 1) % 8, (d + 7) % 8})
      cat_melee_strike(player.x + FACING_DX[side], player.y + FACING_DY[side]);
  }
}

void open_bag() {
  play_turn.after_monsters_state = PLAY_WALK;
  // The bag opens only once the key is released, so the press that opened it is not taken as a
  // command inside.
  play_turn.return_state = PLAY_BAG;
  play_turn.play_state = PLAY_WAIT_RELEASE;
  sort_bag();
  bag_menus.bag_cursor = 0;
  play_sound(SOUND_CONFIRM, SOUND_ASYNC);
}

void status_countdown() {
  // Counts action frames, three to a turn, so a counter of 30 lasts ten turns.
  player.status_counter -= 1;
  if (player.status_counter > 0) return;
  if (player.status == STATUS_ASLEEP) {
    player.facing = 0;
    player.pose = POSE_STANDING;
  }
  player.status = STATUS_NORMAL;
  player.status_counter = 0;
}

}  // namespace

int player_step(Command& command, bool dash) {
  if (command != CMD_NONE) play_turn.idle_frames = 0;
  // The random direction (1 to 8) is drawn on step 0 only and written back through `command`, so
  // all three steps go the same way.
  if (player.status == STATUS_CONFUSED && play_turn.step_frame == 0 && is_walk(command))
    command = walk_command(next_random() % 8 + 1);

  int kind = NO_TURN;
  if (command == CMD_NONE) {
    play_turn.idle_frames += 1;
  } else if (is_walk(command)) {
    if (walk(command)) kind = WALKED;
  } else if (command == CMD_ATTACK) {
    strike_frame();
    kind = STRUCK;
  } else if (command == CMD_BAG) {
    open_bag();
  } else if (command == CMD_STATUS) {
    // Holding the key does not open the screen again; the command before must have been a
    // different one.
    if (previous_command() != CMD_STATUS) {
      play_turn.play_state = PLAY_STATUS;
      play_sound(SOUND_CONFIRM, SOUND_ASYNC);
    }
  } else if (command == CMD_SUSPEND) {
    play_turn.play_state = PLAY_SUSPEND_PROMPT;
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  }

  // Turning on the spot, waiting and opening a screen cost no time: step_frame stays put and
  // move_monsters is not called.
  if (kind == NO_TURN) {
    player.pose = POSE_STANDING;
    player.bob = 0;
    play_turn.walk_counter = 0;
    if (play_turn.step_frame == 0) begin_monster_turn();
    return NO_TURN;
  }

  player.bob = -3 * BOB[(play_turn.walk_counter / 2) % 4];
  // Events wait until the cat is fully on the cell. The comparison with the last arrival keeps a
  // blow struck on the spot from setting them off again.
  if (play_turn.step_frame == 2 &&
      (player.x != floor_change.last_arrival_x || player.y != floor_change.last_arrival_y))
    arrival_events(dash);
  if (play_turn.step_frame == 0) begin_monster_turn();

  if (kind == WALKED) {
    if (play_turn.step_frame < 2) {
      // Called for its movement; whether a monster wants to act is asked only on step 2.
      move_monsters(play_turn.step_frame);
    } else if (move_monsters(2)) {
      // arrival_events may have chosen a new state just above. It is kept here so that it follows
      // the monsters' phase instead of being lost.
      play_turn.after_monsters_state = play_turn.play_state;
      play_turn.play_state = PLAY_MONSTER_ACT;
    } else if (player.status == STATUS_SLOWED) {
      begin_monster_turn();
      play_turn.after_monsters_state = play_turn.play_state;
      play_turn.play_state = PLAY_MONSTER_MOVE;
      play_turn.slow_bonus_turn = 1;
    }
  } else if (play_turn.step_frame == 2) {
    play_turn.after_monsters_state = play_turn.play_state;
    play_turn.play_state = PLAY_MONSTER_MOVE;
  }

  status_countdown();
  end_of_action_upkeep();
  play_turn.turn_counter = (play_turn.turn_counter + 1) % 360;
  play_turn.step_frame = (play_turn.step_frame + 1) % 3;
  // Shares turn_counter with sleep_turn; a dash adds three in one frame.
  if (play_turn.turn_counter % 90 == 0) spawn_wandering_monster(player.x, player.y);
  return kind;
}

void mark_player_cell() { set_occupant(player.x, player.y, OCCUPANT_PLAYER); }

int bag_count() {
  int n = 0;
  for (const ItemInstance& item : player.bag)
    if (item.kind != KIND_EMPTY) ++n;
  // Counts filled slots wherever they are, since gaps can lie between them.
  return n;
}


namespace {

// The shop keeper's bump opens his shop, the first time after his introduction.
void bump_shop_keeper() {
  open_shop(item_tier());
  // The shop is the state to return to on both paths, after the introduction or after the key is
  // released.
  play_turn.return_state = PLAY_SHOP;
  if (adventure.shop_intro_pending) {
    prepare_shop_intro();
    play_turn.play_state = PLAY_SHOP_INTRO;
  } else {
    play_turn.play_state = PLAY_WAIT_RELEASE;
  }
}

}  // namespace

int cat_melee_strike(int x, int y) {
  if (in_map(x, y)) {
    const int target = occupant_of(terrain_grid[cell_index(x, y)]);
    // Occupant codes from 2 upwards name creatures: code 2 is slot 0 of creature_table. The in_map
    // test guards the grid lookup; a cell outside the map goes straight to strike.
    const int kind = is_creature(target) ? creature_table[target - 2].kind : -1;
    if (kind == MONSTER_HINA || kind == MONSTER_LAST_BOSS) {
      // No return here: the blow itself is still struck after the win is declared.
      win_adventure(sj("ひなちゃんをつれもどす"));
    } else if (kind == MONSTER_SHOPKEEPER) {
      bump_shop_keeper();
      // The shop keeper takes no blow, and the side blows of a three-way weapon open his shop as
      // well.
      return 0;
    }
  }
  return strike(OCCUPANT_PLAYER, x, y, -1);
}
