// The two frame tasks that end an adventure, and the way into the ranking page after one.
#pragma once

// The game-over task's frame counter; the play task sets it to 0 before installing the task,
// with "gameover.opx" in surface 2 and "logo_g_o.opx" in surface 3, and the last dungeon frame
// in surface 1.
void game_over_task();
// Installed by the play task after a victory, with the dungeon view captured in surface 3.
void goal_task();

// Enters the run into the ranking page; `ending` (0 none, 1 ... 3) is played when it is left.
void show_ranking(int ending);
