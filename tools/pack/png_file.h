// Pictures as PNG files, for artists: the generator writes every picture it draws as a PNG and
// takes a PNG of the same name and size in place of its own drawing.
#pragma once

#include <optional>
#include <string>

#include "pack/image.h"

namespace pack {

// Writes the canvas as an 8-bit RGBA PNG; the colour key (pure black) becomes fully transparent.
bool write_png_file(const std::string& path, const Canvas& c, std::string& error);

// Reads an 8-bit RGB or RGBA PNG (any other depth or colour type is refused with a reason).
// Pixels with alpha below 128, and pure black pixels of an RGB file, become the colour key;
// opaque pure black in an RGBA file stays visible as the darkest grey.
std::optional<Canvas> read_png_file(const std::string& path, std::string& error);

}  // namespace pack
