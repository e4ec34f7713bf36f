// make_pack --assets DIR --out DIR [--export PNGDIR] [--overrides PNGDIR]: writes the whole
// default asset pack; --export also writes every picture as PNG (and every sound), --overrides
// takes a PNG or WAV of a file's name in place of the generated one. The parts are made at the
// same time on the machine's cores (PORUTIKA_PACK_JOBS=N for N at once).
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pack/jobs.h"
#include "pack/pack.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: make_pack --assets DIR --out DIR [--export PNGDIR] [--overrides PNGDIR]\n"
               "  --export PNGDIR     also write every picture as PNGDIR/NAME.png and every sound\n"
               "  --overrides PNGDIR  use PNGDIR/NAME.png (same size, 8-bit RGB or RGBA) in place of\n"
               "                      the picture NAME.opx or NAME.bmp, PNGDIR/NAME.wav for a sound\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets = "assets", out = "pack", export_dir, overrides;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = false;
    if (!std::strcmp(argv[i], "--assets")) ok = value(assets);
    else if (!std::strcmp(argv[i], "--out")) ok = value(out);
    else if (!std::strcmp(argv[i], "--export")) ok = value(export_dir);
    else if (!std::strcmp(argv[i], "--overrides")) ok = value(overrides);
    if (!ok) return usage();
  }
  pack::Pack p(assets, out);
  if (!export_dir.empty()) p.set_export_dir(export_dir);
  if (!overrides.empty()) p.set_overrides_dir(overrides);
  // One job per part, the longest first; each part writes files no other part writes.
  using Part = void (*)(pack::Pack&);
  const Part parts[] = {
      pack::make_scene_art,
      pack::make_dungeon_art,
      pack::make_sounds,
      pack::make_icons,
      pack::make_font,
      pack::make_half_font,
      pack::make_data_files,
      pack::make_catalogues,
  };
  std::vector<std::function<void()>> jobs;
  for (Part part : parts) jobs.push_back([&p, part] { part(p); });
  pack::run_jobs(jobs);
  p.report_unused_overrides();
  return 0;
}
