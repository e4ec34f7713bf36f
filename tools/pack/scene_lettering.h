// Logotype lettering for the title, game-over and ranking pictures: kana drawn as pen strokes of
// one even weight, each letter ringed by a dark line, the word wrapped in one shared sticker band
// with an outer line, and the whole silhouette extruded downward as a solid block.
#pragma once

#include <string>
#include <vector>

#include "pack/image.h"

namespace pack::scene {

struct LetterFace {
  Rgb light, base, shade;  // upper half, lower half, the turned-away bevel
};

// The sign's own colours: one dark line rings the letters, the band and the extrusion.
struct SignColours {
  Rgb gloss;                    // the lit bevel along the letters' upper-left edges
  Rgb ink;                      // every line
  Rgb band_light, band_shade;   // the band, and its lower rim and the letters' cast shadow on it
  Rgb depth_light, depth_dark;  // the extrusion's upper and lower rows
};

// Built with designated initializers; a sign without a band sets band, outer and close to 0.
struct LogoStyle {
  double unit = 1.0;     // pixels per unit of the 100-unit letter box
  double stretch = 1.0;  // letters drawn this much wider than tall
  double pen = 14.0;     // stroke width in pixels, the same for every letter and mark
  int gap = 4;           // pixels between the ink of neighbouring letters
  int line = 3;          // the dark line round each letter
  int band = 5;          // the sticker band round the word
  int outer = 2;         // the line round the band
  int notch = 0;         // dips in the top and foot narrower than about twice this are filled
  int close = 12;        // gaps and hollows narrower than twice this are filled by the band
  int depth = 6;         // the extrusion below the word
  int cast = 0;          // the letters' shadow on the band, this many pixels down
  std::vector<LetterFace> faces = {};  // one per letter, repeated when the word is longer
  SignColours colours = {};
};

// Width and height in pixels of the word's whole silhouette (band, line and extrusion included).
struct LogoSize {
  int w = 0, h = 0;
};
LogoSize logotype_size(const std::u32string& text, const LogoStyle& style);
// The style with its unit reduced (the pen kept) until the word fits max_w x max_h.
LogoStyle fitted(const std::u32string& text, LogoStyle style, int max_w, int max_h);
// Draws the word with the silhouette's top-left corner at (x, y).
void logotype(Canvas& c, const std::u32string& text, int x, int y, const LogoStyle& style);

}  // namespace pack::scene
