// The player files that change when an adventure begins or ends in a book. Each of these moments
// writes everything it changes as one unit, so that no kill, power cut or exit between two files
// can leave a book that disagrees with its save or with the ranking: a book in progress always has
// a whole save of its adventure, a book marked ended always has its run in the ranking.
#pragma once

#include "save/book_file.h"

// A new adventure in book b (an empty or ended book, or the next dungeon after an ending), built
// already: the book's `changes` and the adventure's first save, together. False (noted for the
// player) when they could not be written; then neither changed.
bool begin_book_adventure(int book, BookChanges changes);

// The end of the adventure (the cat fell, or a dungeon was won): the run enters the ranking when
// `ranked`, and book `book` (when it is 0 ... 3) is marked ended, together. Returns the run's
// position in the ranking as record_run does, -1 when it is not ranked. A failure is noted for the
// player and changes neither.
int end_book_adventure(int book, bool ranked);
