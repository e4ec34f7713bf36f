// Into the dungeon: a new adventure on any floor, and the entry that hands over to the play task.
#pragma once

// A new adventure in `dungeon` (0 ... 2) on `floor` (1 ...) in book 0, as a new adventure would
// be on that floor: the starting bag of the dungeon, the theme and monster sheets of the floor,
// the floor banner; then the entry.
void start_new_adventure(int dungeon, int floor);
