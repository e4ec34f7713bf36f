#!/usr/bin/env bash
# Runs every test program of a build twice over in one process, in a shuffled order, for a few fixed
# seeds: a test that leans on what another left behind fails here (ctest runs each test alone).
# All of them run side by side; the pack tests, whose slowest cases run the pack generator, take
# two of the seeds, so that the whole step stays near a minute on two cores.
#   tools/shuffle_tests.sh [BUILD]        (BUILD defaults to build)
set -euo pipefail
build=${1:-build}
seeds=(1 2 3)
programs=()
for p in "$build"/*_tests; do [[ -x $p && -f $p ]] && programs+=("$p"); done
((${#programs[@]} > 0)) || { echo "shuffle: no test programs in $build"; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
jobs=()
for seed in "${seeds[@]}"; do
  for p in "${programs[@]}"; do
    [[ $(basename "$p") == pack_tests && $seed == "${seeds[-1]}" ]] && continue
    SDL_AUDIODRIVER=dummy "$p" --gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$seed" \
      --gtest_brief=1 >"$logs/$(basename "$p")-$seed.log" 2>&1 &
    jobs+=("$!:$(basename "$p"):$seed")
  done
done
failed=0
for j in "${jobs[@]}"; do
  IFS=: read -r pid name seed <<<"$j"
  if wait "$pid"; then
    echo "shuffle: $name seed $seed: passed twice"
  else
    failed=1
    grep -E '^\[  FAILED  \]|Failure' "$logs/$name-$seed.log" | head -n 20 || true
    echo "shuffle: $name seed $seed: FAILED (rerun: $build/$name --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=$seed)"
  fi
done
exit "$failed"
