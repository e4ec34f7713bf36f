// What the platform layer's own keys do, whichever backend reads them: the volume steps, mute
// and the screenshot key. None of them is a key the game reads, so they never reach its input.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

enum class PlatformKeyAction { None, VolumeDown, VolumeUp, Mute, Screenshot };

// Applies a volume action; a volume step also ends muting.
void apply_volume_key(Preferences& p, PlatformKeyAction action);
// The window title that shows the new level for a moment: "ぽるてぃか  音量 70%", or "消音".
std::string volume_title(const Preferences& p);

}  // namespace platform
