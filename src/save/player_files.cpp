/*
 * Gathers the names that the book, save and ranking headers define into one static table, so the
 * returned span stays valid throughout the run.
 */
#include "save/player_files.h"

#include "save/book_file.h"
#include "save/ranking.h"
#include "save/save_file.h"

std::span<const std::string_view> player_file_names() {
  static const std::string_view names[] = {BOOK_FILE,        SAVE_FILE_NAMES[0], SAVE_FILE_NAMES[1],
                                           SAVE_FILE_NAMES[2], SAVE_FILE_NAMES[3], RANKING_FILE,
                                           SCORES_FILE};
  return names;
}
