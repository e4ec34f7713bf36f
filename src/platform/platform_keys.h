// The keys the platform layer keeps for itself, outside the game's key table: the volume keys, mute
// and the screenshot key. None of them is a key the game reads, so they never reach its input.
#pragma once

#include <SDL_keycode.h>

#include <string>

#include "platform/platform.h"

namespace platform {

enum class PlatformKeyAction { None, VolumeDown, VolumeUp, Mute, Screenshot };

// Minus (main row or keypad) lowers both volumes a step, plus or equals raises them, M mutes and
// unmutes, F12 saves a screenshot. With Ctrl, Alt or the logo key held they are left to the desktop;
// a held key repeats only the volume steps.
PlatformKeyAction platform_key_action(SDL_Keycode sym, Uint16 mod, bool repeat);
// Applies a volume action; a volume step also ends muting.
void apply_volume_key(Preferences& p, PlatformKeyAction action);
// The window title that shows the new level for a moment: "ぽるてぃか  音量 70%", or "消音".
std::string volume_title(const Preferences& p);

}  // namespace platform
