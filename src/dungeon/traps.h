// The six traps, equipment wear, and treasure chests.
#pragma once

void trap_mine(int x, int y, int camera_x, int camera_y);
void trap_sleep_gas(int x, int y, int camera_x, int camera_y);
void trap_corrosion_gas(int x, int y, int camera_x, int camera_y);
void trap_pit(int x, int y);
void trap_summon(int x, int y);
void trap_multiply(int x, int y);
// Opens the chest at the cat's cell (x, y): one of its six outcomes.
void open_chest(int x, int y);

// What a chest burst scatters.
constexpr int CHEST_BURST_ITEMS = 0;
constexpr int CHEST_BURST_TRAPS = 1;
constexpr int CHEST_BURST_MIXED = 2;
void chest_burst(int x, int y, int tier, int mode);
// The tier of the chests on a floor: min(floor / 5 + 1, the roll table's tier count).
int chest_tier(int floor);
