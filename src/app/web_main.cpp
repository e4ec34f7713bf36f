// The program entry in the browser: the game's own entry (src/main.cpp, compiled under another
// name by web/CMakeLists.txt), then the page hears how it ended.
#include "platform/web_backend.h"

int porutika_main(int argc, char** argv);

int main(int argc, char** argv) {
  const int code = porutika_main(argc, argv);
  platform::program_ended(code);
  return code;
}
