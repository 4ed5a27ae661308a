#!/usr/bin/env bash
# Sets up, builds and runs the game. Every argument goes to the game
# (for example --headless, --theme Egypt, --script FILE).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$("$root/scripts/build.sh" release slots)"
exec "$dir/slots" "$@"
