#!/usr/bin/env bash
# Configures and builds one flavour: release (optimised) or debug (with
# AddressSanitizer and UndefinedBehaviorSanitizer). Prints the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
case "$flavour" in
  release) dir="$root/build/release"; args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug)   dir="$root/build/debug";   args=(-DCMAKE_BUILD_TYPE=Debug -DSLOTS_SANITIZE=ON) ;;
  *) echo "error: unknown build flavour '$flavour' (release or debug)" >&2; exit 2 ;;
esac
shift || true
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >/dev/null
# SLOTS_JOBS caps the parallel compiles (default: ninja's own choice).
jobs_arg=()
[ -n "${SLOTS_JOBS:-}" ] && jobs_arg=(-j "$SLOTS_JOBS")
ninja -C "$dir" "${jobs_arg[@]}" "$@" >&2
echo "$dir"
