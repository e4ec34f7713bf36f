// The files and the surface the engine uses by itself. The game's picture manifest and
// surface roles take these over, so that each is named once.
#pragma once

// A picture file the game opens: its name in the pack and its size in pixels.
struct PictureFile {
  const char* name;
  int w, h;
};

// The font sheet every text is drawn from, a 16-colour bitmap.
inline constexpr PictureFile PICTURE_FONTS{"fonts.bmp", 512, 160};
// The half-width sheet for Latin text: printable ASCII 0x20 ... 0x7F in 8 x 16 cells, 16 to a
// row, drawn in the colours of fonts.bmp. Only single-byte characters use it.
inline constexpr PictureFile PICTURE_HALF_FONTS{"fonthalf.bmp", 128, 96};

// The settings table the frame loop reads its frame speed from; its presence marks a pack folder.
inline constexpr const char* DATA_CUSTOM_FILE = "custom.dat";

// The off-screen surface the effects take their sprites from; the game keeps its tile sheet there.
constexpr int SURFACE_EFFECTS_SHEET = 1;
