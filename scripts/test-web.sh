#!/usr/bin/env bash
# The browser version's test: builds build/web (when its tools and libraries
# are there) and plays it in headless Chromium (tests/web/browser_play.mjs)
# through nginx from server/deploy/nginx.conf, with the slots-server program
# given behind it; the slots program given renders the desktop's pictures the
# page's are compared with. Exits 77 (skipped) when emscripten, Chromium,
# Node.js, nginx, the web libraries or puppeteer-core are missing:
# scripts/setup.sh, scripts/setup-web.sh and scripts/build-web.sh bring them.
# Screenshots (and the pictures compared, with their difference) go to SHOTS.
#   scripts/test-web.sh SHOTS SLOTS_SERVER SLOTS
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 SHOTS SLOTS_SERVER SLOTS" >&2; exit 2; }
shots="$1"
server="$2"
game="$3"
cache="${SLOTS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/slots-web-deps}"
skip() { echo "skipped: $1" >&2; exit 77; }
command -v emcc >/dev/null 2>&1 || skip "emscripten is not installed (scripts/setup-web.sh)"
command -v "${SLOTS_CHROMIUM:-chromium}" >/dev/null 2>&1 || skip "chromium is not installed (scripts/setup-web.sh)"
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -x /usr/sbin/nginx ] || skip "nginx is not installed (scripts/setup.sh)"
command -v openssl >/dev/null 2>&1 || skip "openssl is not installed"
[ -f "$cache/node/node_modules/puppeteer-core/package.json" ] || skip "puppeteer-core is not in $cache/node (scripts/setup-web.sh)"
ls "$cache"/stamp-* >/dev/null 2>&1 || skip "the web libraries are not built in $cache (scripts/build-web.sh)"
web="$("$root/scripts/build-web.sh")"
mkdir -p "$shots"
SLOTS_WEB_NODE_MODULES="$cache/node/node_modules" node "$root/tests/web/browser_play.mjs" "$web" "$shots" "$server" "$game"
