#include "save/book_file.h"

#include <algorithm>

#include "platform/files.h"

namespace {
constexpr const char* BOOK_FILE = "is_begun.dat";
}

BookBytes read_book_file() {
  BookBytes bytes{};
  if (auto file = platform::read_file(BOOK_FILE)) {
    std::copy_n(file->begin(), std::min<size_t>(file->size(), BOOK_FILE_BYTES), bytes.begin());
  }
  return bytes;
}

int book_byte(int offset) {
  if (offset < 0 || offset >= BOOK_FILE_BYTES) return 0;
  return read_book_file()[offset];
}

void set_book_byte(int offset, int value) {
  if (offset < 0 || offset >= BOOK_FILE_BYTES) return;
  BookBytes bytes = read_book_file();
  bytes[offset] = static_cast<uint8_t>(value);
  platform::write_player_file(BOOK_FILE, platform::Bytes(bytes.begin(), bytes.end()));
}

int book_state(int b) {
  if (b < 0 || b >= BOOK_COUNT) return BOOK_EMPTY;
  int s = book_byte(b);
  return s == BOOK_ENDED || s == BOOK_IN_PROGRESS ? s : BOOK_EMPTY;
}

int book_dungeon(int b) {
  if (b < 0 || b >= BOOK_COUNT) return 0;
  int d = book_byte(BOOK_COUNT + b);
  return d <= 2 ? d : 0;
}
