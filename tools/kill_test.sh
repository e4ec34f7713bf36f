#!/usr/bin/env bash
# Kills the real game (SIGKILL) at every step of its player-file writers in turn and at random
# moments, in three short scripted runs that save an adventure at the quit prompt, erase a book and
# enter a finished run into the ranking. After each kill the game is started once more (which
# finishes or rolls back what the kill interrupted), and every player file must then be exactly its
# version from before or after the run, the files written together must agree, and no temporary may
# be left.
#
#   tools/kill_test.sh [--quick] [BUILD_DIR]     (default build/; --quick: a short run for CI)
set -euo pipefail

quick=0
if [[ "${1:-}" == --quick ]]; then
  quick=1
  shift
fi
build=${1:-build}
bin=$build/porutika
pack=$build/pack
[[ -x $bin && -f $pack/fonts.bmp ]] || { echo "kill_test: build the game and its pack in $build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=(is_begun.dat savedat1.dat ranking.dat scores.dat)
trials=0
failures=0

game() { "$bin" --headless --data "$pack" --seed 7 "$@"; }

put_bytes() {  # FILE OFFSET HEX... : overwrite bytes in place
  local file=$1 at=$2
  shift 2
  printf "$(printf '\\x%s' "$@")" | dd of="$file" bs=1 seek="$at" conv=notrunc status=none
}

# Keys: the title's first entry, book 0, a few steps to the right, then (for the quit run) the
# suspend prompt and its "yes".
cat >"$work/keys_quit.txt" <<'EOF'
300 Z
301 -
310 Z
311 -
380 Right
400 -
420 Z,X
421 -
430 Up
431 -
440 Z
441 -
EOF
# The title's second entry (erase a book), then book 0.
cat >"$work/keys_erase.txt" <<'EOF'
300 Down
301 -
305 Z
306 -
315 Z
316 -
EOF
# Book 0, whose cat is starving: her first step ends the adventure and enters it in the ranking.
cat >"$work/keys_rank.txt" <<'EOF'
300 Z
301 -
310 Z
311 -
380 Left
400 -
EOF

# The files each run starts from.
mkdir -p "$work/start_quit" "$work/start_erase" "$work/start_rank"
printf '\1\0\0\0\0\0\0\0' >"$work/start_quit/is_begun.dat"
printf 'OLDRUN\n' >"$work/start_quit/ranking.dat"
printf '\0\3\0\0\x23\x28' >"$work/start_quit/scores.dat"
mkdir -p "$work/made"
cp "$work/start_quit/"* "$work/made/"
game --save-dir "$work/made" --frames 600 --input "$work/keys_quit.txt" 2>/dev/null
[[ -s $work/made/savedat1.dat ]] || { echo "kill_test: the quit run saved nothing" >&2; exit 1; }
cp "$work/made/savedat1.dat" "$work/made/is_begun.dat" "$work/start_quit/ranking.dat" \
  "$work/start_quit/scores.dat" "$work/start_erase/"
cp "$work/start_erase/"* "$work/start_rank/"
put_bytes "$work/start_rank/savedat1.dat" 8 01 00 00 00      # hit points 1
put_bytes "$work/start_rank/savedat1.dat" 16 00 00 00 00     # an empty stomach
put_bytes "$work/start_rank/savedat1.dat" 2388 88 13 00 00   # 5000 money

declare -A frames=([quit]=600 [erase]=400 [rank]=700)
declare -A units=([quit]="" [erase]="savedat1.dat is_begun.dat" [rank]="ranking.dat scores.dat")

same() {  # FILE_A FILE_B: equal contents, or both missing
  if [[ -e $1 || -e $2 ]]; then cmp -s "$1" "$2"; else return 0; fi
}

# Checks one save folder after a kill; says why when it is wrong.
check() {
  local run=$1 dir=$2 label=$3 f problem=""
  game --save-dir "$dir" --frames 1 2>/dev/null || problem="the next start failed"
  for f in "${files[@]}"; do
    if ! same "$dir/$f" "$work/start_$run/$f" && ! same "$dir/$f" "$work/end_$run/$f"; then
      problem+=" $f is neither its old nor its new version;"
    fi
  done
  local unit=(${units[$run]}) old=1 new=1
  if ((${#unit[@]})); then
    for f in "${unit[@]}"; do
      same "$dir/$f" "$work/start_$run/$f" || old=0
      same "$dir/$f" "$work/end_$run/$f" || new=0
    done
    ((old || new)) || problem+=" ${unit[*]} do not belong together;"
  fi
  if compgen -G "$dir/*.tmp" >/dev/null || compgen -G "$dir/*.pending" >/dev/null; then
    problem+=" temporaries left: $(cd "$dir" && ls ./*.tmp ./*.pending 2>/dev/null | tr '\n' ' ');"
  fi
  trials=$((trials + 1))
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
    echo "FAIL $run $label:$problem"
  fi
}

fresh() {  # RUN DIR: the run's starting files in DIR
  rm -rf "$2"
  mkdir -p "$2"
  cp "$work/start_$1/"* "$2/"
}

for run in quit erase rank; do
  # The run undisturbed gives the files' new versions and the number of writer steps.
  fresh "$run" "$work/end_$run"
  began=$(date +%s.%N)
  game --save-dir "$work/end_$run" --frames "${frames[$run]}" --input "$work/keys_$run.txt" 2>/dev/null || true
  took=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
  for f in ${units[$run]}; do
    same "$work/end_$run/$f" "$work/start_$run/$f" && { echo "kill_test: the $run run did not change $f" >&2; exit 1; }
  done
  step=1
  ((quick)) && step=3
  kills=0
  for ((n = 1; ; n += step)); do
    dir=$work/trial
    fresh "$run" "$dir"
    set +e
    PORUTIKA_KILL_AT_FILE_OP=$n game --save-dir "$dir" --frames "${frames[$run]}" \
      --input "$work/keys_$run.txt" >/dev/null 2>&1
    rc=$?
    set -e
    ((rc == 137)) || break  # past the last step: the run ended by itself
    kills=$((kills + 1))
    check "$run" "$dir" "killed at writer step $n"
  done
  # Kills at random moments, in the middle of whatever the game was doing.
  randoms=$((quick ? 3 : 12))
  for ((i = 0; i < randoms; i++)); do
    dir=$work/trial
    fresh "$run" "$dir"
    delay=$(awk -v r=$RANDOM -v t="$took" 'BEGIN { printf "%.3f", r / 32768 * t }')
    # The game itself in the background (not a shell around it), so that the kill reaches it.
    "$bin" --headless --data "$pack" --seed 7 --save-dir "$dir" --frames "${frames[$run]}" \
      --input "$work/keys_$run.txt" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check "$run" "$dir" "killed after ${delay}s"
  done
  echo "kill_test: $run: $kills kills at writer steps, $randoms at random moments"
done

echo "kill_test: $trials trials, $failures failures"
((failures == 0))
