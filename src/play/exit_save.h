// The save made when the program ends: only between turns, only for a book in progress.
#pragma once

// True when the game is between turns: no turn's animation, blow or flight is under way.
bool adventure_between_turns();
// Step 1 of the exit sequence: saves when current_book names a book whose adventure is in
// progress and the game is between turns. False only when a save was due and failed.
bool save_on_exit();
