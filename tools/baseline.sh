#!/usr/bin/env bash
# Writes a seeded behaviour baseline of a build into OUT: headless runs with state dumps and
# screenshots, the save folder each run leaves, exit codes, printed floors and a record/replay.
# Two baselines of builds that should behave alike compare with `diff -r OUT1 OUT2`.
#   tools/baseline.sh [BUILD] OUT        (BUILD defaults to build)
set -euo pipefail
build=build
if (($# == 2)); then build=$1; shift; fi
out=${1:?usage: tools/baseline.sh [BUILD] OUT}
game=$build/porutika
monkey=$build/monkey_input
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name seed frames extra-options
runs=(
  "title 3 1200 "
  "start0 5 3000 --start 0:1"
  "start0deep 11 3000 --start 0:8"
  "start1 7 3000 --start 1:5"
  "start2 9 3000 --start 2:20"
  "start2last 13 2500 --start 2:31"
  "story 17 4000 "
  "title2 19 4000 "
  "start0b 23 4000 --start 0:3"
  "start1b 29 4000 --start 1:12"
  "start1c 31 4000 --start 1:21"
  "start2b 37 4000 --start 2:25"
)
for r in "${runs[@]}"; do
  read -r name seed frames extra <<<"$r"
  mkdir -p "$out/$name" "$work/$name/save"
  "$monkey" --seed "$seed" --frames "$frames" >"$work/$name/keys.txt"
  args=()
  for ((f = 0; f < frames; f += 250)); do args+=(--dump "$f:$out/$name/dump-$f.json"); done
  for ((f = 0; f < frames; f += 500)); do args+=(--screenshot "$f:$out/$name/shot-$f.png"); done
  code=0
  # shellcheck disable=SC2086
  "$game" --headless --seed "$seed" --frames "$frames" --save-dir "$work/$name/save" \
    --input "$work/$name/keys.txt" $extra "${args[@]}" >"$out/$name/stdout.txt" 2>"$work/$name/stderr.txt" || code=$?
  sed "s|$out|OUT|g; s|$work|WORK|g" "$work/$name/stderr.txt" >"$out/$name/stderr.txt"
  echo "$code" >"$out/$name/exit_code"
  for f in "$work/$name/save"/*; do
    [[ -f $f ]] || continue
    case $(basename "$f") in log.txt | porutika.lock) ;; *) cp "$f" "$out/$name/" ;; esac
  done
done

for d in 0 1 2; do
  for f in 1 5 10 20 21 31; do
    "$game" --print-floor "$d:$f" --seed "$((d * 100 + f))" >"$out/floor-$d-$f.json" 2>&1 || true
  done
done

mkdir -p "$work/rec/save"
"$monkey" --seed 21 --frames 1500 >"$work/rec/keys.txt"
"$game" --headless --seed 21 --frames 1500 --start 1:3 --save-dir "$work/rec/save" \
  --input "$work/rec/keys.txt" --record "$work/rec/run.rec" --dump "1499:$out/record-dump.json" >/dev/null 2>&1 || true
"$game" --headless --frames 1500 --save-dir "$work/rec/save" --replay "$work/rec/run.rec" \
  --dump "1499:$out/replay-dump.json" >/dev/null 2>&1 || true
echo "baseline: $(find "$out" -type f | wc -l) files in $out"
