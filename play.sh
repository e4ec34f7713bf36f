#!/usr/bin/env bash
# Builds the game and its asset pack into build/ and starts it. Extra arguments go to the game,
# e.g. ./play.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target porutika pack
exec build/porutika "$@"  # finds build/pack beside itself
