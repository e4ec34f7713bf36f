// How the adventure in play ends: won or not, the line the end screen and the ranking show, and
// what runs then. Lives while an adventure is played; not saved.
#pragma once

#include "app/tasks.h"
#include "state/message_pager.h"

struct AdventureOutcome {
  // What runs when the adventure is over (the scenes' end of an adventure); set by whoever
  // installs the play task.
  FrameTask end_of_adventure = nullptr;
  int won = 0;  // 1 once the adventure is won (win_adventure); the end comes at the next frame
  const char* end_cause = "";  // Shift_JIS; the line the game-over screen and the ranking show
  // The line naming the cat's killer (end_cause may point into it).
  char killer_line[PAGE_LINE_SIZE] = {};
};
extern AdventureOutcome adventure_outcome;

// The one door out of an adventure. A win ends it at the next frame; `cause` is the line the end
// screen and the ranking show (Shift_JIS, kept by pointer).
void win_adventure(const char* cause);
// The line shown if what is about to hurt the cat kills her; it stays when she survives.
void note_end_cause(const char* cause);
// Won, at the goal, or the cat without hit points.
bool adventure_over();
// A new adventure: not won, no cause.
void reset_adventure_end();
