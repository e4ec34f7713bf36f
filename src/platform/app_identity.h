// The names the desktop knows the game by. The menu entry, the AppStream file and the icons are
// installed under APP_ID (see CMakeLists.txt and dist/); the pack generator draws WINDOW_ICON_FILE.
#pragma once

namespace platform {

constexpr const char* APP_ID = "org.porutika.Porutika";
// A 32-bit BMP with alpha, the same art as the menu icons; the picture manifest gives its size.
constexpr const char* WINDOW_ICON_FILE = "window_icon.bmp";

}  // namespace platform
