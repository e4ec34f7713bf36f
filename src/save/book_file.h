// The four save books' states and dungeons, kept together in "is_begun.dat" (8 bytes: the state
// of books 0 ... 3, then the dungeon each has reached).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/files.h"

constexpr int BOOK_COUNT = 4;
constexpr int BOOK_FILE_BYTES = 8;
constexpr const char* BOOK_FILE = "is_begun.dat";

constexpr int BOOK_EMPTY = 0;        // never used, or erased
constexpr int BOOK_ENDED = 1;        // the last adventure ended
constexpr int BOOK_IN_PROGRESS = 2;  // an adventure is under way

using BookBytes = std::array<uint8_t, BOOK_FILE_BYTES>;
// (offset, value) pairs changed together.
using BookChanges = std::initializer_list<std::pair<int, int>>;

// The whole file; a missing or short file reads as zero bytes where it has none, bytes past the
// eighth are ignored.
BookBytes read_book_file();
// The byte at offset 0 ... 7; 0 for any other offset.
int book_byte(int offset);
// The file's new contents with the given bytes changed; offsets outside 0 ... 7 change nothing.
platform::Bytes book_file_with(BookChanges changes);
// Rewrites the file whole with the given bytes changed, as one write. False (said on stderr and
// noted for the player) when the file could not be written; it then keeps its old contents.
bool set_book_bytes(BookChanges changes);
inline bool set_book_byte(int offset, int value) { return set_book_bytes({{offset, value}}); }

// The state of book b as the title acts on it: a byte the game never writes counts as empty.
int book_state(int b);
// The dungeon book b has reached; a byte outside 0 ... 2, or an empty book, counts as the first
// dungeon.
int book_dungeon(int b);
