// Filling a text's format: the translations put the numbers and names where their language wants
// them, so a format may take its arguments in another order than the Japanese one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// "%s" takes the next argument, "%N$s" argument N (from 1), "%%" is a percent sign; a missing
// argument is empty. Shift_JIS trail bytes never read as '%' (they are 0x40 and above).
std::string fill_text(const char* format, std::initializer_list<std::string_view> args);
