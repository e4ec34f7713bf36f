// The game's texts are Shift_JIS bytes at run time; the sources are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "gfx/catalogue.h"

// Converts UTF-8 to Shift_JIS. Characters Shift_JIS cannot hold become "？".
std::string to_sjis(std::string_view utf8);
// Converts Shift_JIS to UTF-8. Bytes that are not Shift_JIS become U+FFFD.
std::string from_sjis(std::string_view sjis);

// The text of a Japanese UTF-8 literal in the language being played (gfx/catalogue.h): the
// Shift_JIS form of the literal itself in Japanese, its catalogue text otherwise. Converted once
// and kept for the whole run; the result ends in a zero byte like every text of the game.
const char* sj(const char* utf8_literal);
// The same for a text that counts something: the language's plural form for n.
const char* sjn(const char* utf8_literal, long n);
// The Japanese Shift_JIS form of a UTF-8 literal whatever the language: for ids kept in the game's
// records (a creature's name), which are translated where they are shown.
const char* sj_id(const char* utf8_literal);

// Marks a Japanese text in a table for the catalogue's extraction; it is looked up where shown.
constexpr const char* N_(const char* utf8_literal) { return utf8_literal; }
