// The page's check of a save file a player imports (web/books_transfer.js): the game's own reader
// decides, as it does when the title opens the book, with the file in a folder of its own.
#include <emscripten.h>

#include <string>

#include "platform/files.h"
#include "save/save_file.h"

// Whether the page's check folder holds a save file for `book` (0 ... 3) that the game could
// continue. Called while the game sleeps between frames; it reads files and changes nothing else.
extern "C" EMSCRIPTEN_KEEPALIVE int pk_save_file_readable(int book) {
  const std::string kept = platform::save_dir();
  platform::set_save_dir("/import-check");
  const bool ok = save_file_readable(book);
  platform::set_save_dir(kept);
  return ok ? 1 : 0;
}
