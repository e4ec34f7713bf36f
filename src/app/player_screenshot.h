// The screenshot key: the screen as shown, saved as a PNG into the player's pictures folder.
#pragma once

#include <ctime>
#include <string>

// "porutika-YYYYMMDD-HHMMSS.png" in `dir`, with "-2", "-3" ... before ".png" when taken.
std::string screenshot_path(const std::string& dir, std::time_t when);
// Writes the visible screen; says on stderr where it went or why it could not.
void save_player_screenshot();
