// The four save books' states and dungeons, kept together in "is_begun.dat" (8 bytes: the state
// of books 0 ... 3, then the dungeon each has reached).
#pragma once

#include <array>
#include <cstdint>

constexpr int BOOK_COUNT = 4;
constexpr int BOOK_FILE_BYTES = 8;

constexpr int BOOK_EMPTY = 0;        // never used, or erased
constexpr int BOOK_ENDED = 1;        // the last adventure ended
constexpr int BOOK_IN_PROGRESS = 2;  // an adventure is under way

using BookBytes = std::array<uint8_t, BOOK_FILE_BYTES>;

// The whole file; a missing or short file reads as zero bytes where it has none.
BookBytes read_book_file();
// The byte at offset 0 ... 7; 0 for any other offset.
int book_byte(int offset);
// Rewrites the file whole with one byte changed; an offset outside 0 ... 7 changes nothing.
void set_book_byte(int offset, int value);

// The state of book b as the title acts on it: a byte the game never writes counts as empty.
int book_state(int b);
// The dungeon book b has reached; a byte outside 0 ... 2 counts as the first dungeon.
int book_dungeon(int b);
