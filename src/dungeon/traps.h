// The six traps, equipment wear, and treasure chests.
#pragma once

void trap_mine(int x, int y, int camera_x, int camera_y);
void trap_sleep_gas(int x, int y, int camera_x, int camera_y);
void trap_corrosion_gas(int x, int y, int camera_x, int camera_y);
void trap_pit(int x, int y);
void trap_summon(int x, int y);
void trap_multiply(int x, int y);
void wear_equipment(int bag_slot, int& first_break);
void chest_prompt_frame(int camera_x, int camera_y);
void chest_burst(int x, int y, int tier, int mode);
