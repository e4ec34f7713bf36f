/*
 * Gathers the complete new contents of the affected player files in memory first, then passes them
 * to the files layer in a single call and has any failure noted.
 */
#include "save/adventure_files.h"

#include <string>
#include <vector>

#include "save/file_failures.h"
#include "save/ranking.h"
#include "save/save_file.h"
#include "state/adventure.h"

bool begin_book_adventure(int book, BookChanges changes) {
  const std::string name = save_file_name(book);
  if (name.empty()) return false;
  // The save names its own book, as the save at the exit will.
  Adventure first = adventure;
  // Only the copy gets the book number; the running adventure is left as it is.
  first.player.book_index = book;
  const platform::Bytes save = encode_save(first);
  const platform::Bytes books = book_file_with(changes);
  return noted(platform::write_player_files({{BOOK_FILE, books}, {name, save}}), "the adventure");
}

int end_book_adventure(int book, bool ranked) {
  const bool in_book = book >= 0 && book < BOOK_COUNT;
  if (!ranked && !in_book) return -1;
  RankingWithRun r;
  const platform::Bytes books = book_file_with({{book, BOOK_ENDED}});
  std::vector<platform::PlayerFileChange> unit;
  if (ranked) {
    r = ranking_with_run();
    unit.push_back({RANKING_FILE, r.ranking});
    unit.push_back({SCORES_FILE, r.scores});
  }
  // With `ranked` and book -1, just the ranking and the scores are written.
  if (in_book) unit.push_back({BOOK_FILE, books});
  noted(platform::write_player_files(unit), ranked ? "the ranking" : "the save books");
  return ranked ? r.position : -1;
}
