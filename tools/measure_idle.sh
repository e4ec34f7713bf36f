#!/usr/bin/env bash
# Runs the game in a window under a virtual X server for about ten seconds and reports how much of
# one processor core it used. The first screen barely changes, so this measures the idle frame
# loop plus drawing one frame 30 times a second; the target is 3 % or less.
#   tools/measure_idle.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game="$build/porutika"
[[ -x $game ]] || { echo "measure_idle: build the game first ($game is missing)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure_idle: xvfb-run is missing (scripts/setup.sh)"; exit 1; }
seconds=10
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  SDL_AUDIODRIVER=dummy "$1" --data "$2" --save-dir "$3" >/dev/null 2>&1 &
  pid=$!
  sleep 2  # start-up is not idle time
  ticks=$(getconf CLK_TCK)
  read -r -a before < "/proc/$pid/stat"
  sleep "$4"
  read -r -a after < "/proc/$pid/stat"
  kill -TERM "$pid"; wait "$pid" || true
  used=$(( (after[13] + after[14]) - (before[13] + before[14]) ))
  awk -v used="$used" -v ticks="$ticks" -v secs="$4" \
    "BEGIN { pct = 100 * used / ticks / secs; printf \"measure_idle: %.1f %% of one core over %d s (target <= 3 %%)\\n\", pct, secs; exit (pct > 3) }"
' _ "$game" "$build/pack" "$save" "$seconds"
