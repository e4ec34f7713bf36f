// The SDL keys of the platform layer's own actions (platform/volume_keys.h).
#pragma once

#include <SDL_keycode.h>

#include "platform/volume_keys.h"

namespace platform {

// Minus (main row or keypad) lowers both volumes a step, plus or equals raises them, M mutes and
// unmutes, F12 saves a screenshot. With Ctrl, Alt or the logo key held they are left to the desktop;
// a held key repeats only the volume steps.
PlatformKeyAction platform_key_action(SDL_Keycode sym, Uint16 mod, bool repeat);

}  // namespace platform
