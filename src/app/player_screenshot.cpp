/*
 * Names a picture after the local time to the second, steps past names already taken, and writes
 * the visible pixels there, reporting the outcome on stderr.
 */
#include "app/player_screenshot.h"

#include <cstdio>

#include "app/screenshot.h"
#include "gfx/surface.h"
#include "platform/files.h"

std::string screenshot_path(const std::string& dir, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = dir + "/porutika-" + stamp;
  std::string path = base + ".png";
  // The first suffix is 2, so a second shot within one second ends in "-2.png"; the bound on n
  // keeps the search finite.
  for (int n = 2; platform::exists(path) && n < 1000; ++n)
    path = base + "-" + std::to_string(n) + ".png";
  return path;
}

void save_player_screenshot() {
  const std::string path = screenshot_path(platform::pictures_dir(), std::time(nullptr));
  std::string error;
  if (write_screenshot(path, visible_pixels(), SURFACE_WIDTH, screen.is565, error))
    std::fprintf(stderr, "porutika: screenshot saved as %s\n", path.c_str());
  else
    std::fprintf(stderr, "porutika: %s\n", error.c_str());
}
