// One floor built: the terrain and its population, as at every floor start.
#include <benchmark/benchmark.h>

#include <string>

#include "base/random.h"
#include "dungeon/floor_generator.h"
#include "dungeon/floor_population.h"
#include "platform/files.h"
#include "state/creature.h"
#include "state/item_data.h"
#include "state/player_record.h"

namespace {

void BM_BuildFloor(benchmark::State& state) {
  platform::set_data_dir(PK_PACK_DIR);
  if (std::string error = load_item_tables(); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  player.dungeon = static_cast<int>(state.range(0));
  player.floor = static_cast<int>(state.range(1));
  // Seeds restart at 1 whenever the benchmark library calls this function and then step by one per
  // pass, so the time averages over many seeds, yet runs of equal length go through the same ones.
  uint32_t seed = 1;
  for (auto _ : state) {
    seed_random(seed++);
    int tier = item_tier();
    clear_creatures(false);
    terrain_grid = generate_terrain(tier);
    StartCell start = populate_floor(tier);
    benchmark::DoNotOptimize(start);
    benchmark::ClobberMemory();
  }
}
// Each pair is the dungeon, then the floor: {1, 12} sets player.dungeon to 1 and player.floor to
// 12 before item_tier is asked.
BENCHMARK(BM_BuildFloor)->Args({0, 3})->Args({1, 12})->Args({2, 24})->Args({2, 31});

}  // namespace
