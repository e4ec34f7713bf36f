// Screenshots in the browser: the page's canvas is what the player sees, so that is what is taken.
#include "app/screenshot.h"
#include "platform/web_backend.h"

bool write_screenshot(const std::string& path, const uint16_t*, int, bool, std::string&) {
  platform::publish_screenshot(path);
  return true;
}
