#!/usr/bin/env bash
# Builds the browser version into build/web (index.html, index.js,
# index.wasm, index.data, each also gzipped): installs emscripten when it is
# missing, builds the libraries once into the cache folder
# (scripts/web-deps.sh) and compiles the game's sources with them. Prints the
# folder. Serve it with scripts/serve-web.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-web.sh"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
sysroot="$("$root/scripts/web-deps.sh")"
obj="$root/build/web-obj"
out="$root/build/web"
emcmake cmake -S "$root" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSLOTS_WEB_SYSROOT="$sysroot" >/dev/null
jobs_arg=()
[ -n "${SLOTS_JOBS:-}" ] && jobs_arg=(-j "$SLOTS_JOBS")
ninja -C "$obj" "${jobs_arg[@]}" >&2
mkdir -p "$out"
# Each file also compressed beside it (index.wasm.gz), which nginx sends as it
# is rather than compressing the same megabytes again for every player.
for f in index.html index.js index.wasm index.data; do
  cp -p "$obj/$f" "$out/$f"
  if [ ! -f "$out/$f.gz" ] || [ "$out/$f" -nt "$out/$f.gz" ]; then gzip -9 -n -k -f "$out/$f"; fi
done
echo "$out"
