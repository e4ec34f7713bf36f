#!/usr/bin/env bash
# Proves that the build refuses an include that points up the layers: for every layer's include
# root (BUILD/include_roots/LAYER, what that layer's library compiles with), a file including a
# header of each folder of src/ must compile when the folder is the layer or below it, and must
# fail with "No such file" when the folder is above it.
#   tests/build/upward_include_test.sh SOURCE_DIR BUILD_DIR CXX
set -euo pipefail
src=${1:?source dir}/src
roots=${2:?build dir}/include_roots
cxx=${3:?compiler}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folders=()
for d in "$src"/*/; do folders+=("$(basename "$d")"); done
failures=0 refused=0 allowed=0
for root in "$roots"/*/; do
  layer=$(basename "$root")
  for folder in "${folders[@]}"; do
    header=$(cd "$src/$folder" && ls -- *.h | head -n 1)
    probe=$work/$layer-$folder.cpp
    printf '#include "%s/%s"\n' "$folder" "$header" >"$probe"
    if [[ -e $root/$folder ]]; then
      if ! "$cxx" -std=c++20 -fsyntax-only -I"$root" "$probe" 2>"$probe.log"; then
        echo "FAIL: $layer may include $folder/$header, but it does not compile:"
        cat "$probe.log"
        failures=$((failures + 1))
      fi
      allowed=$((allowed + 1))
    else
      if "$cxx" -std=c++20 -fsyntax-only -I"$root" "$probe" 2>"$probe.log"; then
        echo "FAIL: $layer includes $folder/$header, which lies above it, and it compiles"
        failures=$((failures + 1))
      elif ! grep -q "No such file" "$probe.log"; then
        echo "FAIL: $layer including $folder/$header fails for another reason:"
        cat "$probe.log"
        failures=$((failures + 1))
      fi
      refused=$((refused + 1))
    fi
  done
done
echo "$allowed includes downward compiled, $refused upward refused, $failures failures"
((allowed > 0 && refused > 0 && failures == 0))
