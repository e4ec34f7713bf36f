// Into the dungeon: a new adventure on any floor, and the entry that hands over to the play task.
#pragma once

// The entry's work for the dungeon screen: the face, the shown gauges, the turn counters, then
// the play task installed in slot 0.
void enter_dungeon_minimal();
// A new adventure in `dungeon` (0 ... 2) on `floor` (1 ...) in book 0, as a new adventure would
// be on that floor: the starting bag of the dungeon, the theme and monster sheets of the floor,
// the floor banner; then the entry.
void start_new_adventure(int dungeon, int floor);
