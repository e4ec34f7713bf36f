/*
 * Reads and changes the small book file, with no copy kept between calls: each query reads it
 * again, and each change reads all the bytes, replaces some and writes the whole back.
 */
#include "save/book_file.h"

#include <algorithm>

#include "save/file_failures.h"

BookBytes read_book_file() {
  BookBytes bytes{};
  // A short file fills only the front; the rest keeps the zeros from above.
  if (auto file = read_player_bytes(BOOK_FILE, BOOK_FILE_BYTES, false))
    std::copy_n(file->begin(), std::min<size_t>(file->size(), BOOK_FILE_BYTES), bytes.begin());
  return bytes;
}

int book_byte(int offset) {
  if (offset < 0 || offset >= BOOK_FILE_BYTES) return 0;
  return read_book_file()[offset];
}

platform::Bytes book_file_with(BookChanges changes) {
  BookBytes bytes = read_book_file();
  for (auto [offset, value] : changes)
    if (offset >= 0 && offset < BOOK_FILE_BYTES) bytes[offset] = static_cast<uint8_t>(value);
  return platform::Bytes(bytes.begin(), bytes.end());
}

bool set_book_bytes(BookChanges changes) {
  const bool changes_any = std::any_of(changes.begin(), changes.end(), [](auto c) {
    return c.first >= 0 && c.first < BOOK_FILE_BYTES;
  });
  // With no offset in range there is nothing to write, and that counts as success.
  if (!changes_any) return true;
  return noted(platform::write_player_file(BOOK_FILE, book_file_with(changes)), "the save books");
}

int book_state(int b) {
  if (b < 0 || b >= BOOK_COUNT) return BOOK_EMPTY;
  int s = book_byte(b);
  return s == BOOK_ENDED || s == BOOK_IN_PROGRESS ? s : BOOK_EMPTY;
}

int book_dungeon(int b) {
  if (b < 0 || b >= BOOK_COUNT || book_state(b) == BOOK_EMPTY) return 0;
  // Dungeons follow the four states, so book 2 has its dungeon at offset 6.
  int d = book_byte(BOOK_COUNT + b);
  return d <= 2 ? d : 0;
}
