// One whole dungeon frame into the back buffer: the drifting background, the map view around the
// cat, the status bar with mini-map and gauges, and the one-line message. Reported also as a share
// of the frame period, the time a frame may take at the default speed.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/random.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace {

// A seeded first floor with the default pack, the face loaded and a message up.
bool prepare_floor() {
  platform::set_data_dir(PK_PACK_DIR);
  if (!load_item_tables().empty() || !load_font_sheet()) return false;
  seed_random(1);
  player.dungeon = 0;
  begin_adventure_floor();
  lock_surface(2);
  draw_image16_file(384, 0, "nface1.opx");
  unlock_surface(2);
  return true;
}

// The frame period in seconds: 7/4 of the frame speed byte in milliseconds.
double frame_period() {
  const int speed = custom_frame_speed();
  return speed > 0 ? 7.0 * speed / 4.0 / 1000.0 : 0.033;
}

void BM_DungeonFrame(benchmark::State& state) {
  static const bool ready = prepare_floor();
  if (!ready) {
    state.SkipWithError("the asset pack is missing: build the pack target first");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    show_message(40, sj("すこしおなかがへってきたにゃん"));
    draw_play_screen();
    unlock_surface(SURFACE_BACK);
    benchmark::DoNotOptimize(surface_pixels(SURFACE_BACK)[SURFACE_WIDTH * 240 + 320]);
    benchmark::ClobberMemory();
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The mean time of one frame in percent of the frame period.
  state.counters["percent_of_frame_period"] =
      benchmark::Counter(100.0 * elapsed / frame_period(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

}  // namespace
