// Every record of run-long state, listed once: the game's records and the engine's, each with the
// header that declares it, how it goes back to what a new program holds, and its members of the
// state dump (in the dump's order). Whatever run-long state lives outside a record is listed
// beside them with the reason. The tests reset through this list before every test, the state dump
// is written from it, and a test holds the README's table of records to it, so a record added to
// the game and forgotten here shows at once.
#pragma once

#include <span>

#include "devtools/json_writer.h"

struct RecordEntry {
  const char* name;    // the record's variable
  const char* header;  // where it is declared, below src/
  void (*reset)();     // back to the state a new program holds
  void (*dump)(JsonWriter& w);  // its members of the state dump's top-level object, or nullptr
};

// State kept outside the records on purpose.
struct OutsideEntry {
  const char* name;
  const char* place;  // the file that keeps it, below src/
  const char* reason;
};

std::span<const RecordEntry> records();
std::span<const OutsideEntry> state_outside_records();
// Every record back to its state at the start of a program (the tests, before each test).
void reset_all_records();
