// The game's texts are Shift_JIS bytes at run time; the sources are UTF-8.
#pragma once

#include <string>
#include <string_view>

// Converts UTF-8 to Shift_JIS. Characters Shift_JIS cannot hold become "？".
std::string to_sjis(std::string_view utf8);
// Converts Shift_JIS to UTF-8. Bytes that are not Shift_JIS become U+FFFD.
std::string from_sjis(std::string_view sjis);

// The Shift_JIS form of a UTF-8 literal, converted once and kept for the whole run; the result
// ends in a zero byte like every text of the game.
const char* sj(const char* utf8_literal);
