// The play task's records' members of the state dump.
#include "devtools/state_dump.h"
#include "gfx/sjis.h"
#include "play/play_task.h"
#include "state/adventure_outcome.h"
#include "state/floor_change.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

// The state and command members are cast to int, so they appear in the dump as numbers;
// renumbering their constants changes the output.
void write_play_turn_fields(JsonWriter& w) {
  w.field("play_state", static_cast<int>(play_turn.play_state))
      .field("step_frame", play_turn.step_frame);
  w.field("return_state", static_cast<int>(play_turn.return_state))
      .field("after_monsters_state", static_cast<int>(play_turn.after_monsters_state));
  w.field("latched_command", static_cast<int>(play_turn.latched_command))
      .field("turn_counter", play_turn.turn_counter);
  w.field("walk_counter", play_turn.walk_counter).field("idle_frames", play_turn.idle_frames);
}

// The text is written just while message_frames is above 0; otherwise the member is an empty
// string, so a message that has run out does not look like one still on screen.
void write_message_pager_fields(JsonWriter& w) {
  w.field("pages_pending", message_pager.pages_pending);
  w.field("message", from_sjis(message_pager.message_frames > 0 ? message_pager.message_text : ""));
  w.field("message_frames", message_pager.message_frames);
}

void write_dungeon_view_fields(JsonWriter& w) { w.field("banner", from_sjis(current_banner_text())); }

// A null end_cause becomes an empty string, so the member is present whether or not a cause was
// noted.
void write_adventure_outcome_fields(JsonWriter& w) {
  w.field("end_cause", from_sjis(adventure_outcome.end_cause ? adventure_outcome.end_cause : ""));
}

// These names land directly in the top-level object beside those of the other blocks, so a new one
// must not repeat a name used there.
void write_floor_change_fields(JsonWriter& w) {
  w.field("wipe_counter", floor_change.wipe_counter).field("fell_flag", floor_change.fell_flag);
  w.field("last_arrival_x", floor_change.last_arrival_x)
      .field("last_arrival_y", floor_change.last_arrival_y);
  w.field("yes_no_cursor", floor_change.yes_no_cursor);
}
