/*
 * Holds the two tables that account for the program's run-long state: the records, and what is
 * kept outside them with the reason. Each row of the first pairs a record with a function that
 * restores it and, where the dump shows it, one that writes its members. dump_state_json walks the
 * rows through records() and skips those with a null writer, while reset_all_records calls the
 * reset of each. Row order therefore fixes the order of the dump's members as well as the order of
 * the resets.
 */
#include "devtools/records.h"

#include "app/frame_loop_state.h"
#include "app/input_sampling.h"
#include "app/overlay.h"
#include "app/overlay_state.h"
#include "app/settings.h"
#include "app/tasks.h"
#include "base/random.h"
#include "devtools/start_option.h"
#include "devtools/state_dump.h"
#include "dungeon/minimap_layer.h"
#include "gfx/catalogue.h"
#include "gfx/effects.h"
#include "gfx/engine_files.h"
#include "gfx/file_warning.h"
#include "gfx/glyph_cache.h"
#include "gfx/surface.h"
#include "gfx/tiled_fill.h"
#include "platform/files.h"
#include "save/file_failures.h"
#include "scenes/scene_state.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/bag_menus.h"
#include "state/dungeon_view.h"
#include "state/floor_change.h"
#include "state/message_pager.h"
#include "state/monster_turn.h"
#include "state/pack_tables.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/pot_screens.h"
#include "state/shop_screen.h"

namespace {

// The records whose members the state dump writes come first, in the dump's order.
constexpr RecordEntry RECORDS[] = {
    {"adventure", "state/adventure.h", [] { adventure = Adventure{}; }, write_adventure_fields},
    {"play_turn", "state/play_turn.h", [] { play_turn = PlayTurn{}; }, write_play_turn_fields},
    {"message_pager", "state/message_pager.h", [] { message_pager = MessagePager{}; },
     write_message_pager_fields},
    {"dungeon_view", "state/dungeon_view.h", [] { dungeon_view = DungeonView{}; },
     write_dungeon_view_fields},
    {"adventure_outcome", "state/adventure_outcome.h", [] { adventure_outcome = AdventureOutcome{}; },
     write_adventure_outcome_fields},
    {"floor_change", "state/floor_change.h", [] { floor_change = FloorChange{}; },
     write_floor_change_fields},
    {"task_table", "app/tasks.h", [] { task_table = TaskTable{}; }, write_task_fields},
    {"bag_menus", "state/bag_menus.h", [] { bag_menus = BagMenus{}; }, nullptr},
    {"pot_screens", "state/pot_screens.h", [] { pot_screens = PotScreens{}; }, nullptr},
    {"shop_screen", "state/shop_screen.h", [] { shop_screen = ShopScreen{}; }, nullptr},
    {"monster_turn", "state/monster_turn.h", [] { monster_turn = MonsterTurn{}; }, nullptr},
    {"scene_machine", "scenes/scene_state.h", [] { scene_machine = SceneMachineState{}; }, nullptr},
    {"pack_tables", "state/pack_tables.h", [] { pack_tables = PackTables{}; }, nullptr},
    {"file_failures", "save/file_failures.h", [] { file_failures = FileFailures{}; }, nullptr},
    {"devtools", "devtools/start_option.h", [] { devtools = DevtoolsState{}; }, nullptr},
    {"item_scratch", "state/player_record.h", [] { item_scratch = ItemScratch{}; }, nullptr},
    {"program", "app/tasks.h", [] { program = ProgramState{}; }, nullptr},
    {"settings_state", "app/settings.h", [] { settings_state = SettingsState{}; }, nullptr},
    {"random_generator", "base/random.h", [] { random_generator = RandomGenerator{}; }, nullptr},
    {"effects", "gfx/effects.h", [] { effects = EffectsState{}; }, nullptr},
    {"minimap_layer", "dungeon/minimap_layer.h", [] { minimap_layer = MinimapLayer{}; }, nullptr},
    {"engine_files", "gfx/engine_files.h", [] { engine_files = EngineFiles{}; }, nullptr},
    {"glyph_cache", "gfx/glyph_cache.h", [] { glyph_cache = GlyphCache{}; }, nullptr},
    {"text_catalogues", "gfx/catalogue.h", [] { text_catalogues = TextCatalogues{}; }, nullptr},
    {"screen", "gfx/surface.h",
     [] {
       // Most rows just assign a freshly built value, which works because a record's default
       // member values are its start values. The screen needs a second step, and reset_surfaces
       // comes after the assignment so that it runs with the new ScreenState already in place. A
       // record that plain assignment cannot fully restore needs a body like this one, or a named
       // reset function as files_layer and overlay_state have.
       screen = ScreenState{};
       reset_surfaces();
     },
     nullptr},
    {"tiled_rows", "gfx/tiled_fill.h", [] { tiled_rows = TiledRows{}; }, nullptr},
    {"file_warnings", "gfx/file_warning.h", [] { file_warnings = FileWarnings{}; }, nullptr},
    {"frame_loop_state", "app/frame_loop_state.h", [] { frame_loop_state = FrameLoopState{}; },
     nullptr},
    {"input_state", "app/input_sampling.h", [] { input_state = InputState{}; }, nullptr},
    {"files_layer", "platform/files.h", platform::reset_files_layer, nullptr},
    {"overlay_state", "app/overlay_state.h", reset_overlay, nullptr},
};

// These rows are text for a reader or a test: they carry no function pointer, so nothing here can
// be reset or dumped through them. State belongs in this table when it may outlive a reset without
// changing how the game plays, or when its owner sets it up itself; the reason has to say which. A
// value that the game's rules depend on belongs in RECORDS instead.
constexpr OutsideEntry OUTSIDE[] = {
    {"the texts converted to Shift_JIS", "gfx/sjis.cpp",
     "a cache of a fixed conversion, function-local so that texts converted during static "
     "start-up find it ready; what it holds never changes what a text becomes"},
    {"the sine table", "base/sine.cpp", "computed once from its formula, never written after"},
    {"the chosen pixel-copy routine", "gfx/keyed_copy.cpp",
     "picked once from the processor's features; every choice copies the same pixels"},
    {"the chosen blending routines", "gfx/colour_blend.cpp",
     "picked once from the processor's features; every choice blends to the same pixels"},
    {"the count of buffer loads", "gfx/image.cpp",
     "numbers each load of a held buffer so that a cache can tell new bytes from old ones; it only "
     "grows, and no number is given twice"},
    {"the count of keyed pixels copied", "gfx/surface.cpp",
     "a statistic for the benchmarks, read only as the difference of two readings; the game never "
     "reads it"},
    {"the platform backend", "platform/backend.cpp",
     "a handle: the program and each test that needs one set their own"},
    {"the signal flag", "platform/signals.cpp",
     "a signal handler may only set a lone flag of type volatile sig_atomic_t"},
    {"the kill test's step number", "platform/files.cpp",
     "read once from PORUTIKA_KILL_AT_FILE_OP, never written after"},
};

}  // namespace

// The span views a constant table with static storage, so callers may keep it for the whole run
// and need not copy it.
std::span<const RecordEntry> records() { return RECORDS; }

// As with records(), the view stays valid for the whole run.
std::span<const OutsideEntry> state_outside_records() { return OUTSIDE; }

// Set up a test's own state after this call, not before. The devtools row, for example, drops a
// floor already taken from the command line, and start_first_task then returns nullptr again. What
// the OUTSIDE table names has no row here, so this loop calls no reset for it.
void reset_all_records() {
  for (const RecordEntry& r : RECORDS) r.reset();
}
