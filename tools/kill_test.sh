#!/usr/bin/env bash
# Kills the real game (SIGKILL) at every step of its player-file writers in turn and at random
# moments, and ends it normally at every few frames, in five short scripted runs of book 0:
#   quit   a new adventure in an ended book, saved at the quit prompt
#   erase  a book in progress erased from the title
#   rank   a game over: the starving cat falls, the run enters the ranking, the book ends
#   again  a new adventure in the book whose run was just ranked
#   goal   a won dungeon: the ranking, the ending and the first floor of the next dungeon
# After each kill the game is started once more (which finishes or rolls back what the kill
# interrupted). Then every player file must be one of the versions the undisturbed run's normal
# exits left, no temporary may be left, and the books must agree with their saves and the
# ranking: a book marked ended has its run in the ranking, a book in progress has a whole save of
# its adventure (never the save of a run already ranked), and no run is ranked twice.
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
# The same keys start a new adventure in the ended book and walk.
cat >"$work/keys_rank.txt" <<'EOF'
300 Z
301 -
310 Z
311 -
380 Left
400 -
EOF
cp "$work/keys_rank.txt" "$work/keys_again.txt"
# Book 0, with the handkerchief beside the cat: picking it up wins the dungeon; confirm pressed
# every fourth frame leaves the ranking and hurries the ending into the next dungeon.
{
  cat "$work/keys_rank.txt"
  for ((f = 420; f < 680; f += 4)); do printf '%d Z\n%d -\n' "$f" "$((f + 1))"; done
} >"$work/keys_goal.txt"

# The save file's fields the checks read (offsets in the file).
SAVE_BYTES=17358 HP=8 FULLNESS=16 MONEY=2388 OBJECTS=11432

put_i32() {  # FILE OFFSET VALUE: a little-endian int32 in place
  python3 -c 'import struct,sys; f=open(sys.argv[1],"r+b"); f.seek(int(sys.argv[2])); f.write(struct.pack("<i",int(sys.argv[3])))' "$@"
}
put_u16() {
  python3 -c 'import struct,sys; f=open(sys.argv[1],"r+b"); f.seek(int(sys.argv[2])); f.write(struct.pack("<H",int(sys.argv[3])))' "$@"
}

# The files each run starts from.
for run in quit erase rank again goal; do mkdir -p "$work/start_$run"; done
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
cp "$work/start_erase/"* "$work/start_goal/"
put_i32 "$work/start_rank/savedat1.dat" $HP 1
put_i32 "$work/start_rank/savedat1.dat" $FULLNESS 0
put_i32 "$work/start_rank/savedat1.dat" $MONEY 5000
# The cat stands at (34, 22); the handkerchief (object 48) goes on the cell to her left.
put_i32 "$work/start_goal/savedat1.dat" $MONEY 5000
put_u16 "$work/start_goal/savedat1.dat" $((OBJECTS + 2 * (33 + 50 * 22))) 48
# The ranked run's book, as the rank run leaves it, is where the "again" run starts.
rm -rf "$work/made" && mkdir -p "$work/made" && cp "$work/start_rank/"* "$work/made/"
game --save-dir "$work/made" --frames 700 --input "$work/keys_rank.txt" 2>/dev/null || true
cp "$work/made/"{is_begun.dat,savedat1.dat,ranking.dat,scores.dat} "$work/start_again/"

declare -A frames=([quit]=600 [erase]=400 [rank]=700 [again]=600 [goal]=800)
# The money of the run that ends in the run (or has ended before it), 0 for none.
declare -A marker=([quit]=0 [erase]=0 [rank]=5000 [again]=5000 [goal]=5000)

# Checks the books against their saves and the ranking; prints what is wrong.
invariants() {  # DIR START_DIR MONEY
  python3 - "$@" <<'EOF'
import os, struct, sys
d, start, money = sys.argv[1], sys.argv[2], int(sys.argv[3])
def read(dirname, name):
    p = os.path.join(dirname, name)
    return open(p, 'rb').read() if os.path.isfile(p) else None
books = (read(d, 'is_begun.dat') or b'') + bytes(8)
save, ranking, scores = read(d, 'savedat1.dat'), read(d, 'ranking.dat') or b'', read(d, 'scores.dat') or b''
finished_save = read(start, 'savedat1.dat') if money else None
records = [scores[i:i + 6] for i in range(0, len(scores) - 5, 6)]
ranked = sum(1 for r in records if struct.unpack('>i', r[2:6])[0] == money) if money else 0
problems = []
if len(ranking.split()) != len(records) or len(scores) % 6:
    problems.append('ranking.dat and scores.dat disagree')
if ranked > 1:
    problems.append('the run is ranked %d times' % ranked)
if books[0] == 1 and money and not ranked:
    problems.append('book 0 ended, its run not in the ranking')
if books[0] == 2:
    if save is None or len(save) != 17358:
        problems.append('book 0 in progress without a whole save')
    elif struct.unpack_from('<i', save, 8)[0] < 1:
        problems.append('book 0 in progress with the save of a fallen cat')
    elif struct.unpack_from('<i', save, 2428)[0] != books[4]:
        problems.append('book 0 in progress with a save of another dungeon')
    elif ranked and save == finished_save:
        problems.append('book 0 in progress holds the save of a run already ranked')
print('; '.join(problems))
EOF
}

# Each file's versions that a normal exit of the undisturbed run left, by run; one line per file,
# its checksum.
versions_of() {  # DIR
  local f
  for f in "${files[@]}"; do
    if [[ -e $1/$f ]]; then echo "$f $(md5sum <"$1/$f" | cut -d' ' -f1)"; else echo "$f missing"; fi
  done
}

# Checks one save folder after a kill (or an exit); says why when it is wrong.
check() {  # RUN DIR LABEL [no-restart]
  local run=$1 dir=$2 label=$3 problem=""
  if [[ ${4:-} != no-restart ]]; then
    game --save-dir "$dir" --frames 1 2>/dev/null || problem="the next start failed;"
  fi
  local v
  while read -r v; do
    grep -qxF "$v" "$work/versions_$run" || problem+=" ${v%% *} is none of its versions;"
  done < <(versions_of "$dir")
  if compgen -G "$dir/*.tmp" >/dev/null || compgen -G "$dir/*.pending" >/dev/null; then
    problem+=" temporaries left: $(cd "$dir" && ls ./*.tmp ./*.pending 2>/dev/null | tr '\n' ' ');"
  fi
  local broken
  broken=$(invariants "$dir" "$work/start_$run" "${marker[$run]}")
  [[ -n $broken ]] && problem+=" $broken;"
  trials=$((trials + 1))
  count[$run]=$((${count[$run]:-0} + 1))
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
    failed[$run]=$((${failed[$run]:-0} + 1))
    echo "FAIL $run $label:$problem"
  fi
}

fresh() {  # RUN DIR: the run's starting files in DIR
  rm -rf "$2"
  mkdir -p "$2"
  cp "$work/start_$1/"* "$2/"
}

declare -A count failed
runs=(quit erase rank again goal)
for run in "${runs[@]}"; do
  # Normal exits at every few frames give each file's versions, and must keep the promise too.
  versions_of "$work/start_$run" >"$work/versions_$run"
  exit_step=$((quick ? 40 : 5))
  exits=0
  for ((f = 290; f <= frames[$run]; f += exit_step)); do
    dir=$work/exit
    fresh "$run" "$dir"
    game --save-dir "$dir" --frames "$f" --input "$work/keys_$run.txt" >/dev/null 2>&1 || true
    versions_of "$dir" >>"$work/versions_$run"
    exits=$((exits + 1))
    check "$run" "$dir" "ended normally after $f frames" no-restart
  done

  # The run undisturbed gives the number of writer steps.
  fresh "$run" "$work/end_$run"
  began=$(date +%s.%N)
  game --save-dir "$work/end_$run" --frames "${frames[$run]}" --input "$work/keys_$run.txt" 2>/dev/null || true
  took=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
  changed=0
  for f in "${files[@]}"; do
    if ! cmp -s "$work/end_$run/$f" "$work/start_$run/$f"; then changed=1; fi
  done
  ((changed)) || { echo "kill_test: the $run run changed no player file" >&2; exit 1; }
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
  randoms=$((quick ? 3 : 30))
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
  echo "kill_test: $run: $kills kills at writer steps, $randoms at random moments, $exits normal exits: ${count[$run]} trials, ${failed[$run]:-0} failures"
done

echo "kill_test: $trials trials, $failures failures"
((failures == 0))
