// The two frame tasks that end an adventure, and the way into the ranking page after one.
#pragma once

// The surfaces the end of an adventure uses, by role.
constexpr int END_LAST_FRAME = 1;   // the last dungeon frame, under the game-over and goal screens
constexpr int END_GAME_OVER = 2;    // the game-over picture
constexpr int END_LOGO = 3;         // the game's logo band of the game-over screen
constexpr int END_VIEW_STASH = 3;   // the victory's dungeon view, kept while the background is drawn (and the
                                    // endings draw it over theirs)
constexpr int END_WIPE_FRAME = 4;   // the last frame, which the wipe into the ranking page starts from

// The game-over task's frame counter; the play task sets it to 0 before installing the task,
// with the game-over picture in END_GAME_OVER, the logo band in END_LOGO and the last dungeon
// frame in END_LAST_FRAME.
void game_over_task();
// Installed by the play task after a victory, with the dungeon view captured in END_VIEW_STASH.
void goal_task();

// Enters the run into the ranking page; `ending` (0 none, 1 ... 3) is played when it is left.
void show_ranking(int ending);
