// Walks the open help overlay through a list of key steps (each held for `passes` frame passes),
// then closes it with Escape; the game tests compare what follows with a run without it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/frame_loop.h"
#include "app/overlay.h"
#include "platform/headless_backend.h"

inline void browse_overlay(platform::HeadlessBackend& backend,
                           const std::vector<std::vector<platform::Key>>& steps, int passes) {
  for (const auto& keys : steps) {
    backend.set_keys({});
    for (platform::Key k : keys) backend.set_key(k, true);
    for (int i = 0; i < passes; ++i) run_frame_pass();
  }
  EXPECT_TRUE(overlay_is_open());
  backend.set_keys({});
  backend.set_key(platform::Key::Escape, true);
  run_frame_pass();
  EXPECT_FALSE(overlay_is_open());
}
