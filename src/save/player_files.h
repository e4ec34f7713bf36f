// Every file of the save folder that belongs to the player, named where each is defined (the
// books, the four saves, the ranking pair), for the start-up that cleans up after a killed game.
#pragma once

#include <span>
#include <string_view>

std::span<const std::string_view> player_file_names();
