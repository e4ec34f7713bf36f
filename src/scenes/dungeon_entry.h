// The way into the dungeon from the scenes: every adventure, new, resumed or the next dungeon
// after an ending, goes through enter_dungeon, which installs the play task.
#pragma once

// Loads the status face for the cat's hit points, sets the status bar's gauges to their targets,
// clears the turn cycle's counters and installs play_task in slot 0. The floor is already built.
void enter_dungeon();

// The dungeon's banner pattern for the current dungeon ("ひなのダンジョン%sかい", ...), Shift_JIS,
// filled in with the floor in full-width digits and shown with show_banner.
void show_floor_banner();
