#!/usr/bin/env bash
# Sets up, builds both flavours and runs every test under the sanitizers,
# then runs each fuzz target for a bounded time (scripts/fuzz.sh).
# Exits non-zero when any test fails or a fuzz target finds a fault.
# SLOTS_WEB=1 also installs what the browser version needs and builds it
# (scripts/build-web.sh), so that its browser test runs rather than being
# skipped; on 2 cores that adds about 6 minutes the first time (the libraries
# are then cached outside the clone) and about 3.5 minutes after.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${SLOTS_JOBS:-$(nproc)}"
# The tests run the optimised programs where a debug build would be slow
# (SLOTS_RELEASE_DIR); only those are built in the release flavour.
"$root/scripts/build.sh" release slots slots-sim slots_pace_tests >/dev/null
dir="$("$root/scripts/build.sh" debug)"
if [ "${SLOTS_WEB:-0}" = 1 ]; then "$root/scripts/build-web.sh" >/dev/null; fi
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SLOTS_RELEASE_DIR="$root/build/release"
(cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
"$root/scripts/fuzz.sh"
