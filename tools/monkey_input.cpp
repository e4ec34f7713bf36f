// Writes a random but plausible key script for --input to standard output:
//   monkey_input [--seed N] [--frames N] [--from N] [--suspend]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey_input.h"

int main(int argc, char** argv) {
  MonkeyOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--seed" && has_value) o.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--frames" && has_value) o.frames = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--from" && has_value) o.first_frame = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--suspend") o.allow_suspend = true;
    else {
      std::fprintf(stderr, "usage: monkey_input [--seed N] [--frames N] [--from N] [--suspend]\n");
      return 2;
    }
  }
  std::fputs(monkey_script(o).c_str(), stdout);
  return 0;
}
