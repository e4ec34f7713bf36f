// Every record of the game's state as a new program holds it, one assignment per record, so that
// no test sees what an earlier one left behind. The pack's tables come from fixture::install
// (which also puts their unidentified names into the fresh adventure), so call it afterwards.
#pragma once

#include "app/frame_loop_state.h"
#include "app/input_sampling.h"
#include "app/tasks.h"
#include "base/random.h"
#include "devtools/start_option.h"
#include "gfx/effects.h"
#include "save/file_failures.h"
#include "scenes/scene_state.h"
#include "state/adventure.h"
#include "state/monster_turn.h"
#include "state/play_task_state.h"
#include "state/player_record.h"

namespace fixture {

inline void reset_records() {
  adventure = Adventure{};
  play_task_state = PlayTaskState{};
  monster_turn = MonsterTurn{};
  scene_machine = SceneMachineState{};
  file_failures = FileFailures{};
  devtools = DevtoolsState{};
  item_scratch = ItemScratch{};
  random_generator = RandomGenerator{};
  effects = EffectsState{};
  reset_tasks();  // the task slots and the program record, which keeps its loaded frame speed
  frame_loop_state = FrameLoopState{};
  input_state = InputState{};
}

}  // namespace fixture
