// The help overlay: a panel over the paused game (F1, "?", a controller's Back) with the keys of
// the screen the game is on, the options (volumes, mute, window scale, full screen), the controls
// (keys and buttons rebound) and Quit. It is the engine's, not the game's: while it is open the
// frame loop runs none of the game's frames (no clock, no random draw, no recording, no sound
// going on) and no key reaches the game; closing it lets the game go on from the frame it stood at.
// It also draws the first start's hint and the notice of a save that failed on the way out.
#pragma once

#include <cstdint>

#include "app/help_screen.h"

// What the frame loop asks of the overlay.
bool overlay_is_open();
// F1, "?" or the controller's Back pressed since the last look (takes the request).
bool overlay_requested();
// Opens it over the screen as last shown; `screen` picks the key list.
void open_overlay(HelpScreen screen);
void close_overlay();
// One frame of the open overlay: reads the keys, acts, draws and shows the panel.
void overlay_frame();

// The one-line hint "F1: ヘルプ / help" over the game for a few seconds (a first start).
void show_first_start_hint();
// "セーブできませんでした" over the game for a few seconds (the close button's save failed).
void show_save_failed_notice();
// A settings.ini that is no regular file (a loop of links, a link to a folder or device), said at
// the start for a few seconds as it is said on stderr.
void show_settings_refused_notice();

// Back to the start-up state (tests).
void reset_overlay();
