#!/usr/bin/env bash
# Sets up, builds both flavours and the browser version, runs every test (the
# desktop ones under the sanitizers, the browser one in headless Chromium),
# then runs each fuzz target for a bounded time (scripts/fuzz.sh).
# Exits non-zero when any test fails or a fuzz target finds a fault.
#
# The browser version builds in the background at the lowest priority while
# the desktop flavours build and their tests run: it takes the cores they
# leave idle (tests waiting on their servers, the single-threaded fuzzing)
# and yields them otherwise. Its libraries are built once into a cache folder
# outside the clone (scripts/web-deps.sh). Where emscripten or Chromium cannot
# be installed, the browser test is skipped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${SLOTS_JOBS:-$(nproc)}"
mkdir -p "$root/build"

web_log="$root/build/web-build.log"
# A process group of its own, so that an early exit (a failed build or test)
# stops the whole background build.
set -m
nice -n 19 "$root/scripts/build-web.sh" </dev/null >"$web_log" 2>&1 &
web_pid=$!
set +m
trap 'kill -- "-$web_pid" 2>/dev/null || true' EXIT

# The tests run the optimised programs where a debug build would be slow
# (SLOTS_RELEASE_DIR); only those are built in the release flavour. The
# sanitizer build makes what its tests run (not the benchmarks).
"$root/scripts/build.sh" release slots slots-sim slots_pace_tests >/dev/null
dir="$("$root/scripts/build.sh" debug slots slots-sim slots-server slots_tests slots_server_tests slots_server_bench)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SLOTS_RELEASE_DIR="$root/build/release"
(cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 -E '^web_browser_play$')
"$root/scripts/fuzz.sh"

web_status=0
wait "$web_pid" || web_status=$?
trap - EXIT
if [ "$web_status" -eq 77 ]; then
  echo "the browser version is not built: $(tail -n 1 "$web_log")" >&2
elif [ "$web_status" -ne 0 ]; then
  echo "error: the browser version did not build (exit $web_status); the end of $web_log:" >&2
  tail -n 40 "$web_log" >&2
  exit 1
fi
# Skipped (77) when the browser version is not built.
(cd "$dir" && ctest --output-on-failure --timeout 900 -R '^web_browser_play$')
