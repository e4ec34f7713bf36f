#include "platform/volume_keys.h"

#include <algorithm>

namespace platform {

void apply_volume_key(Preferences& p, PlatformKeyAction action) {
  // To the next multiple of the step in that direction, so that a level typed into the settings
  // file (75) joins the steps (70, 80).
  auto step = [](int v, int by) {
    const int below = v - v % VOLUME_STEP;
    return std::clamp(by > 0 ? below + VOLUME_STEP : (below == v ? v - VOLUME_STEP : below), 0, MAX_VOLUME);
  };
  switch (action) {
    case PlatformKeyAction::VolumeDown:
    case PlatformKeyAction::VolumeUp: {
      const int by = action == PlatformKeyAction::VolumeUp ? 1 : -1;
      p.music_volume = step(p.music_volume, by);
      p.effect_volume = step(p.effect_volume, by);
      p.mute = false;
      break;
    }
    case PlatformKeyAction::Mute: p.mute = !p.mute; break;
    default: break;
  }
}

std::string volume_title(const Preferences& p) {
  if (p.mute) return "ぽるてぃか  消音";
  return "ぽるてぃか  音量 " + std::to_string(std::max(p.music_volume, p.effect_volume)) + "%";
}

}  // namespace platform
