#!/usr/bin/env bash
# Builds the browser version of the game and serves it on http://127.0.0.1:8080/ (PORT=... to
# change). `./web.sh --build-only --out DIR` only writes the site, static files for any web host.
# PORUTIKA_WERROR=ON makes warnings errors (the CI does).
set -euo pipefail
cd "$(dirname "$0")"
out=build-web/site
serve=1
while (($#)); do
  case "$1" in
    --build-only) serve=0 ;;
    --out) out="${2:?--out needs a folder}"; shift ;;
    --out=*) out="${1#--out=}" ;;
    -h|--help) sed -n 2,4p "$0" | sed 's/^# //'; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

scripts/setup.sh --web
# The pack comes from the desktop build's generator.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target pack

# Emscripten's optimizer runs acorn through node; Debian keeps node modules here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Emscripten's libraries live in its cache, which must be writable (it takes a lock there); for
# a user who cannot write Debian's, a folder of links to it does.
if [[ ! -w /usr/share/emscripten/cache ]]; then
  export EM_CACHE="$PWD/build-web/em-cache"
  if [[ ! -d $EM_CACHE ]]; then
    mkdir -p build-web
    cp -as /usr/share/emscripten/cache "$EM_CACHE"
    rm -f "$EM_CACHE/cache.lock"
  fi
fi
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DPK_PACK_DIR="$PWD/build/pack" \
  -DPORUTIKA_WERROR="${PORUTIKA_WERROR:-OFF}" >/dev/null
cmake --build build-web -j"$(nproc)"

python3 scripts/make_site.py --wasm build-web --pack build/pack --page web --out "$out"
echo "web.sh: the site is in $out"
if ((serve)); then
  exec python3 scripts/serve_site.py "$out" "${PORT:-8080}"
fi
