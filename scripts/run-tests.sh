#!/usr/bin/env bash
# Sets up, builds both flavours and runs every test under the sanitizers,
# then runs each fuzz target for a bounded time (scripts/fuzz.sh).
# Exits non-zero when any test fails or a fuzz target finds a fault.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${SLOTS_JOBS:-$(nproc)}"
"$root/scripts/build.sh" release >/dev/null
dir="$("$root/scripts/build.sh" debug)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SLOTS_RELEASE_DIR="$root/build/release"
(cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
"$root/scripts/fuzz.sh"
