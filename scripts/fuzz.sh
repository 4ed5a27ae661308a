#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for
# a bounded time on its seed corpus (tests/fuzz/corpus/<name>/). A crash stops
# the script non-zero, with the input that caused it in build/fuzz/findings/.
# SLOTS_FUZZ_SECONDS sets the time per target (default 45).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/fuzz"
seconds="${SLOTS_FUZZ_SECONDS:-45}"
targets=(config_loader scenario_parser prefs_load)

CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DSLOTS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs_arg=()
[ -n "${SLOTS_JOBS:-}" ] && jobs_arg=(-j "$SLOTS_JOBS")
ninja -C "$dir" "${jobs_arg[@]}" "${targets[@]/%/_fuzz}" >&2

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
  # New inputs go to a scratch folder, so that the committed corpus stays small.
  work="$dir/corpus/$t"
  findings="$dir/findings/$t"
  mkdir -p "$work" "$findings"
  echo "fuzzing $t for ${seconds} s" >&2
  "$dir/${t}_fuzz" "$work" "$root/tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 2>"$dir/$t.log" || {
      echo "error: the $t fuzz target found a fault; the input is in $findings/" >&2
      tail -n 60 "$dir/$t.log" >&2
      exit 1
    }
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$dir/$t.log" | tail -n 2 >&2 || true
done
