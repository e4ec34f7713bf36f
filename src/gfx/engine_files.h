// What the engine reads from the pack by itself: loaded once at start-up, kept for the program's
// whole run, never saved.
#pragma once

#include "gfx/image.h"

struct EngineFiles {
  // "fonts.bmp", every text is drawn from it (see load_font_sheet).
  OwnedBuffer font_sheet;
  // "fonthalf.bmp", the half-width Latin cells; may be missing (Latin text is then blank).
  OwnedBuffer half_font_sheet;
};
extern EngineFiles engine_files;
