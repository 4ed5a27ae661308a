#!/usr/bin/env bash
# The browser version's test: builds build/web (when its tools and libraries
# are there) and plays it in headless Chromium (tests/web/browser_play.mjs).
# Exits 77 (skipped) when emscripten, Chromium, Node.js, the web libraries or
# puppeteer-core are missing: scripts/setup-web.sh and scripts/build-web.sh
# bring them. Screenshots go to the folder given (default: the current one);
# a slots-server program given second serves the page's /v1/ calls.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shots="${1:-$PWD}"
server="${2:-}"
cache="${SLOTS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/slots-web-deps}"
skip() { echo "skipped: $1" >&2; exit 77; }
command -v emcc >/dev/null 2>&1 || skip "emscripten is not installed (scripts/setup-web.sh)"
command -v "${SLOTS_CHROMIUM:-chromium}" >/dev/null 2>&1 || skip "chromium is not installed (scripts/setup-web.sh)"
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -f "$cache/node/node_modules/puppeteer-core/package.json" ] || skip "puppeteer-core is not in $cache/node (scripts/setup-web.sh)"
ls "$cache"/stamp-* >/dev/null 2>&1 || skip "the web libraries are not built in $cache (scripts/build-web.sh)"
web="$("$root/scripts/build-web.sh")"
mkdir -p "$shots"
SLOTS_WEB_NODE_MODULES="$cache/node/node_modules" node "$root/tests/web/browser_play.mjs" "$web" "$shots" ${server:+"$server"}
