/*
 * Sorts a key press into a platform action, modifiers first and then the key, keeping no state.
 */
#include "platform/platform_keys.h"

namespace platform {

PlatformKeyAction platform_key_action(SDL_Keycode sym, Uint16 mod, bool repeat) {
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return PlatformKeyAction::None;
  switch (sym) {
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return PlatformKeyAction::VolumeDown;
    // Shift is not filtered above, so Shift with the US equals key, still SDLK_EQUALS, raises the
    // volume too.
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return PlatformKeyAction::VolumeUp;
    case SDLK_m: return repeat ? PlatformKeyAction::None : PlatformKeyAction::Mute;
    case SDLK_F12: return repeat ? PlatformKeyAction::None : PlatformKeyAction::Screenshot;
    default: return PlatformKeyAction::None;
  }
}

}  // namespace platform
