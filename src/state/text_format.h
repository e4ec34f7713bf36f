// "%s" lines built from Shift_JIS pieces, for the one-line message and the end cause.
#pragma once

#include <initializer_list>

// Fills `out` (of `size` bytes) with `format`, each "%s" replaced by the next argument; the text
// is cut at a character boundary when it would not fit. Returns `out`.
const char* format_text(char* out, int size, const char* format,
                        std::initializer_list<const char*> args);
