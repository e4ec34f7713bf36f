// The play task's members of the state dump.
#include "devtools/state_dump.h"
#include "gfx/sjis.h"
#include "play/play_task.h"
#include "state/messages.h"
#include "state/play_task_state.h"

// Adds the play task's counters, cursor and texts as members of the object the caller already has
// open in w, so it must run between begin_object and end_object. Texts go through from_sjis first,
// because the writer expects UTF-8 and does not convert.
void write_play_task_fields(JsonWriter& w) {
  w.field("play_state", play_task_state.play_state).field("step_frame", play_task_state.step_frame);
  w.field("return_state", play_task_state.return_state)
      .field("after_monsters_state", play_task_state.after_monsters_state);
  w.field("latched_command", play_task_state.latched_command)
      .field("turn_counter", play_task_state.turn_counter);
  w.field("walk_counter", play_task_state.walk_counter)
      .field("idle_frames", play_task_state.idle_frames);
  w.field("pages_pending", play_task_state.pages_pending);
  // The text is reported only while its frame count is above 0; after that the member stays, but
  // as an empty string.
  w.field("message",
          from_sjis(play_task_state.message_frames > 0 ? play_task_state.message_text : ""));
  w.field("message_frames", play_task_state.message_frames);
  w.field("banner", from_sjis(current_banner_text()));
  // end_cause may be null, which is written as an empty string.
  w.field("end_cause", from_sjis(play_task_state.end_cause ? play_task_state.end_cause : ""));
  w.field("wipe_counter", play_task_state.wipe_counter)
      .field("fell_flag", play_task_state.fell_flag);
  w.field("last_arrival_x", play_task_state.last_arrival_x)
      .field("last_arrival_y", play_task_state.last_arrival_y);
  w.field("yes_no_cursor", play_task_state.yes_no_cursor);
}
