#!/usr/bin/env bash
# Serves the browser version (build/web) on http://127.0.0.1:PORT/ (default
# 8080) until interrupted. Without an account server behind the same origin
# the game plays offline; docs/web.md shows nginx serving both together.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8080}"
[ -f "$root/build/web/index.html" ] || { echo "error: no browser build: run scripts/build-web.sh first" >&2; exit 1; }
echo "Open http://127.0.0.1:$port/ (Ctrl+C stops)" >&2
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web"
