/*
 * Starts the program with only the version hook filled in.
 */
#include "app/program.h"

extern const char* const porutika_version;

int main(int argc, char** argv) {
  GameHooks hooks;
  hooks.version = porutika_version;
  return run_program(argc, argv, hooks);
}
