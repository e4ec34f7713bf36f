/*
 * Records how the adventure ends, while adventure_over also reads the player's hit points and the
 * play state, so a death counts without setting won.
 */
#include "state/adventure_outcome.h"

#include "state/play_turn.h"
#include "state/player_record.h"

AdventureOutcome adventure_outcome;

void win_adventure(const char* cause) {
  adventure_outcome.won = 1;
  adventure_outcome.end_cause = cause;
}

void note_end_cause(const char* cause) { adventure_outcome.end_cause = cause; }

bool adventure_over() {
  return player.hp < 1 || play_turn.play_state == PLAY_GOAL || adventure_outcome.won;
}

void reset_adventure_end() {
  adventure_outcome.won = 0;
  adventure_outcome.end_cause = "";
}
