/*
 * Owns the play task's single state record and the small functions that change related fields
 * together. The end of an adventure is only noted here and polled through adventure_over, so
 * reset_adventure_end has to clear an earlier win before the next adventure.
 */
#include "state/play_task_state.h"

#include "state/player_record.h"

PlayTaskState play_task_state;

void win_adventure(const char* cause) {
  play_task_state.won = 1;
  play_task_state.end_cause = cause;
}

void note_end_cause(const char* cause) { play_task_state.end_cause = cause; }

bool adventure_over() {
  return player.hp < 1 || play_task_state.play_state == PLAY_GOAL || play_task_state.won;
}

void reset_adventure_end() {
  play_task_state.won = 0;
  play_task_state.end_cause = "";
}

void clear_remembered_commands() {
  play_task_state.current_command = CMD_NONE;
  play_task_state.last_command = CMD_NONE;
  // -1 stands for no injected mask, as in the field's initial value.
  play_task_state.injected_mask = -1;
}

Command previous_command() { return play_task_state.last_command; }

void inject_input(InputMask mask) { play_task_state.injected_mask = mask; }

void set_play_state(int state) {
  play_task_state.play_state = state;
  play_task_state.return_state = 0;
  play_task_state.step_frame = 0;
  play_task_state.idle_frames = 0;
  play_task_state.walk_counter = 0;
  play_task_state.anim_counter = 0;
  play_task_state.turn_counter = 0;
}
