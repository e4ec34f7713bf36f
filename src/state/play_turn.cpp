/*
 * Holds the shared turn record and resets parts of it, either the remembered input or the state
 * with its cycle counters.
 */
#include "state/play_turn.h"

PlayTurn play_turn;

void clear_remembered_commands() {
  play_turn.current_command = CMD_NONE;
  play_turn.last_command = CMD_NONE;
  play_turn.injected_mask = -1;
}

Command previous_command() { return play_turn.last_command; }

void inject_input(InputMask mask) { play_turn.injected_mask = mask; }

void set_play_state(PlayState state) {
  play_turn.play_state = state;
  // A state that returns elsewhere needs return_state set after this call.
  play_turn.return_state = PLAY_WALK;
  play_turn.step_frame = 0;
  play_turn.idle_frames = 0;
  play_turn.walk_counter = 0;
  play_turn.anim_counter = 0;
  play_turn.turn_counter = 0;
}
