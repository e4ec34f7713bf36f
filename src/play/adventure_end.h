// The end of an adventure: the last dungeon frame, the captured screen, and the hand-over to the
// game-over or goal screen.
#pragma once

// Runs in the frame the play task sees the end (the cat fell, or a dungeon was won).
void end_adventure();

// The screens that follow until the scenes are built: the captured screen with the end cause;
// confirm starts a new adventure (after a win in the next dungeon), cancel quits.
void placeholder_game_over_task();
void placeholder_goal_task();
extern int game_over_counter;
