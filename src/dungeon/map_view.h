// The dungeon screen: the drifting background, the map around the camera, the pit-fall view and
// the status bar with gauges, face, mini-map, dungeon name, money and the one-line message.
#pragma once

void draw_background();
// Background, map view and status bar; leaves the back buffer locked.
void draw_play_screen();
void draw_map_view();
void draw_map_view_falling(int pit_x, int pit_y, int frame);
void draw_minimap();
void draw_vital_bars();
void draw_status_bar();
// One frame of the pit fall; the counter starts at 0 when the pit opens.
void pit_fall_frame();
// True when cell (x, y) is in sight of the player (only the last dungeon has unlit cells).
bool cell_in_sight(int x, int y);
