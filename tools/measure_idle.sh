#!/usr/bin/env bash
# Runs the game in a window under a virtual X server and reports how much of one processor core it
# uses on three screens left alone: the title (its backdrop scrolls every frame), the first floor
# of the first dungeon (water and markers move) and the dungeon's status menu over it. Each screen
# is measured several times, because other work on the machine makes single figures noisy; the
# median, lowest and highest are reported. The target is 3 % or less on the title and the floor.
#   tools/measure_idle.sh [build-dir] [seconds-per-run] [runs]     (defaults: build 10 3)
# The window is 640x480 (SCALE=N measures it N times as large instead; a larger window costs more,
# as every changed pixel is written N x N times). With SHOTS=DIR set, a picture of the X screen of
# each run is kept there, to see what was measured; SCREENS="title floor" measures only those.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
runs=${3:-3}
game="$build/porutika"
[[ -x $game ]] || { echo "measure_idle: build the game first ($game is missing)"; exit 1; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "measure_idle: $tool is missing (scripts/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ -n ${SHOTS:-} ]] && mkdir -p "$SHOTS"

# One run: starts the game with the given options, waits until the screen is reached (pressing the
# given keys on the way), then counts the processor time of all its threads over the run.
one_run() {  # name keys options...
  local name=$1 keys=$2
  shift 2
  rm -rf "$work/save" && mkdir -p "$work/save"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    name=$1 keys=$2 seconds=$3 shots=$4 game=$5
    shift 5
    SDL_AUDIODRIVER=dummy "$game" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 3  # start-up and the way to the screen are not idle time
    for k in $keys; do xdotool key --delay 200 "$k"; sleep 1; done
    sleep 1
    ticks=$(getconf CLK_TCK)
    read -r -a before < "/proc/$pid/stat"
    sleep "$seconds"
    read -r -a after < "/proc/$pid/stat"
    [[ -n $shots ]] && command -v import >/dev/null && import -window root "$shots/$name.png" || true
    kill -TERM "$pid"; wait "$pid" || true
    used=$(( (after[13] + after[14]) - (before[13] + before[14]) ))
    awk -v used="$used" -v ticks="$ticks" -v secs="$seconds" "BEGIN { printf \"%.2f\\n\", 100 * used / ticks / secs }"
  ' _ "$name" "$keys" "$seconds" "${SHOTS:-}" "$game" "$@"
}

failed=0
measure() {  # name target keys options...
  local name=$1 target=$2 keys=$3
  shift 3
  [[ " ${SCREENS:-title floor menu} " == *" $name "* ]] || return 0
  local figures=()
  for ((r = 1; r <= runs; r++)); do figures+=("$(one_run "$name" "$keys" "$@")"); done
  printf '%s\n' "${figures[@]}" | sort -n | awk -v name="$name" -v target="$target" -v secs="$seconds" '
    { v[NR] = $1 }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "measure_idle: %-6s %5.2f %% of one core (median of %d runs of %d s, %.2f ... %.2f)", name, median, NR, secs, v[1], v[NR]
      if (target != "") printf " (target <= %s %%)", target
      printf "\n"
      exit (target != "" && median > target)
    }' || failed=1
}

common=(--data "$build/pack" --save-dir "$work/save" --scale "${SCALE:-1}")
# Other work on the machine makes the figures higher and wider apart; say how much there was.
echo "measure_idle: window scale ${SCALE:-1}, load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
measure title 3 "" "${common[@]}"
measure floor 3 "" "${common[@]}" --seed 1 --start 0:1
measure menu "" "Escape" "${common[@]}" --seed 1 --start 0:1
exit "$failed"
