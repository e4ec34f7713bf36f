// The overlay's options: each row changes what the window's own keys change, through the
// backend, and the settings file follows as it does for those keys. The language switches the
// texts from the next one drawn on, and is written to the file as the player's choice.
#include <algorithm>

#include "app/language_choice.h"
#include "app/overlay_state.h"
#include "app/settings.h"
#include "platform/platform.h"

void change_option(OptionRow row, int step) {
  auto& b = platform::backend();
  platform::Preferences p = b.preferences();
  switch (row) {
    case OptionRow::Music:
      p.music_volume = std::clamp(p.music_volume + step * platform::VOLUME_STEP, 0, platform::MAX_VOLUME);
      p.mute = false;
      b.set_preferences(p);
      break;
    case OptionRow::Effects:
      p.effect_volume = std::clamp(p.effect_volume + step * platform::VOLUME_STEP, 0, platform::MAX_VOLUME);
      p.mute = false;
      b.set_preferences(p);
      break;
    case OptionRow::Mute:
      p.mute = !p.mute;
      b.set_preferences(p);
      break;
    case OptionRow::Scale:
      // 0 (the largest that fits), 1 ... 16.
      b.set_window_scale(std::clamp(p.scale + step, 0, 16));
      break;
    case OptionRow::Fullscreen:
      b.set_fullscreen(!p.fullscreen);
      break;
    case OptionRow::Language: {
      const int next = (current_language() + (step < 0 ? LANGUAGE_COUNT - 1 : 1)) % LANGUAGE_COUNT;
      if (switch_language(static_cast<Language>(next))) follow_language(language_code(current_language()));
      break;
    }
  }
  follow_settings(b.preferences());
}
