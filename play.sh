#!/usr/bin/env bash
# Builds the game and its asset pack into build/ and starts it. Extra arguments go to the game,
# e.g. ./play.sh --fullscreen
# It installs only what building and playing need; ./test.sh adds the rest into the same build/,
# with the same compile flags, so that it does not build the game again.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORUTIKA_WERROR=ON >/dev/null
# The manual page too, so that `cmake --install build` works right after.
cmake --build build -j"$(nproc)" --target porutika pack man_page
exec build/porutika "$@"  # finds build/pack beside itself
