#!/usr/bin/env bash
# Reruns every desktop figure the README quotes and prints each with the date and how it was
# measured, so that the README's table can be checked and brought up to date by anyone:
#   bench/readme_figures.sh [BUILD] [--quick] [--frame]      (BUILD defaults to build)
# The drawing and present benchmarks run REPS times (default 5, REPS=N) and report the median of
# the repetitions, each of which is itself a median of alternating rounds (bench/side_by_side.h);
# the idle load is tools/measure_idle.sh (three runs of 10 s per screen, their median; --quick
# leaves it and the window's size out). A machine shared with other work gives higher and wider
# spread figures: the load average is printed beside them. --frame runs only the dungeon frame's
# figures (and blending against a plain loop).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
quick=0
frame_only=0
window_present=0  # set when the script runs itself under Xvfb for the window's figures
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --frame) frame_only=1 ;;
    --window-present) window_present=1 ;;
    -h|--help) sed -n 2,11p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build=$arg ;;
  esac
done
bench=$build/porutika_bench
reps=${REPS:-5}
for f in "$bench" "$build/make_pack" "$build/porutika"; do
  [[ -x $f ]] || { echo "readme_figures: $f is missing; build first (cmake --build $build)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
now() { echo "$EPOCHREALTIME"; }

echo_header() {
  echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')), $(git rev-parse --short HEAD 2>/dev/null || echo '?')"
  echo "# build type $(grep -m1 CMAKE_BUILD_TYPE: "$build/CMakeCache.txt" | cut -d= -f2), load average $(load)"
}

# The medians of a benchmark filter's repetitions: time (wall and processor) and every counter.
run_bench() {  # label filter [env ...]
  local label=$1 filter=$2
  shift 2
  env "$@" "$bench" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/out.json" 2>/dev/null || true
  python3 - "$work/out.json" "$label" "$reps" "$(load)" <<'EOF'
import json, sys
path, label, reps, load = sys.argv[1:]
try:
    runs = json.load(open(path))["benchmarks"]
except (OSError, ValueError, KeyError):
    print(f"{label}: did not run")
    sys.exit(0)
skip = {"name", "run_name", "run_type", "aggregate_name", "aggregate_unit", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
        "family_index", "per_family_instance_index"}
for r in runs:
    if r.get("aggregate_name") != "median":
        if r.get("error_occurred"):
            print(f"{label} {r['run_name']}: skipped ({r.get('error_message', '')})")
        continue
    unit = r["time_unit"].replace("us", "µs")
    extra = ", ".join(f"{k} {v:.3g}" for k, v in r.items() if k not in skip and isinstance(v, (int, float)))
    print(f"{label} {r['run_name']}: {r['real_time']:.1f} {unit} wall / {r['cpu_time']:.1f} {unit} processor"
          + (f", {extra}" if extra else "")
          + f"  [median of {reps} repetitions, load {load}]")
EOF
}

if ((window_present)); then
  run_bench "present Xvfb" 'Present'
  exit 0
fi

echo_header
if ((!frame_only)); then
  echo "## drawing (one core, into memory)"
  run_bench drawing 'BM_BlitKeyedFullScreen|BM_MemcpyFullScreen|BM_BlitOpaqueFullScreen|BM_BlendRectFullScreen|BM_TextLine20'
fi
echo "## the dungeon frame against its pixels, and blending against a plain AVX2 loop"
run_bench frame 'BM_DungeonFrame/|BM_FrameAgainstItsPixels|BM_BlendRectAgainstPlainAvx2|frame_piece'
((frame_only)) && exit 0
echo "## present, offscreen (SDL's offscreen driver: conversion and copy, nothing sent anywhere)"
run_bench "present offscreen" 'Present' -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
if command -v xvfb-run >/dev/null; then
  echo "## present in an Xvfb window (no graphics driver: drawn through the shared-memory surface)"
  # A virtual display that another program on the machine takes at the same moment fails the
  # run; it is tried again once.
  for try in 1 2; do
    env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" --window-present >"$work/window.txt" 2>&1 || true
    grep -q "did not run\|skipped" "$work/window.txt" || break
  done
  cat "$work/window.txt"
else
  echo "present in an Xvfb window: skipped (no xvfb-run)"
fi

echo "## make_pack (the whole pack, every core; then one job)"
for jobs in "" 1; do
  times=()
  for run in 1 2 3; do
    rm -rf "$work/pack"
    start=$(now)
    PORUTIKA_PACK_JOBS=$jobs "$build/make_pack" --assets assets --out "$work/pack" --overrides assets/overrides
    times+=("$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)
  printf 'make_pack%s: %.2f s wall  [median of 3 runs, load %s]\n' "${jobs:+ with PORUTIKA_PACK_JOBS=$jobs}" "$median" "$(load)"
done

((quick)) && exit 0
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  echo "## idle load in a 640x480 window under Xvfb (tools/measure_idle.sh)"
  tools/measure_idle.sh "$build" 10 3 || true
  echo "## idle load at twice the size"
  SCALE=2 tools/measure_idle.sh "$build" 10 3 || true
  echo "## the window process on the first floor (threads and resident memory after 5 s)"
  mkdir -p "$work/save"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    SDL_AUDIODRIVER=dummy "$1" --data "$2" --save-dir "$3" --seed 1 --start 0:1 >/dev/null 2>&1 &
    pid=$!
    sleep 5
    threads=$(awk "/^Threads:/ {print \$2}" /proc/$pid/status)
    rss=$(awk "/^VmRSS:/ {printf \"%.0f\", \$2 / 1024}" /proc/$pid/status)
    kill -TERM $pid; wait $pid || true
    echo "window process: $threads threads, $rss MB resident"
  ' _ "$build/porutika" "$build/pack" "$work/save"
else
  echo "idle load and window process: skipped (no xvfb-run or xdotool)"
fi
