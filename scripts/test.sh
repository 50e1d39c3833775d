#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice: with
# AddressSanitizer and UBSan (clang; the same build holds the fuzz harnesses),
# and as the Release build users run (a fault can hide in either). Each GUI
# test process gets an Xvfb display of its own. Last, every fuzz harness runs
# briefly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages
vorn_install_test_packages

jobs="$(vorn_jobs)"
export GDK_BACKEND=x11
export LIBGL_ALWAYS_SOFTWARE=1

started=$SECONDS
phase_started=$SECONDS
phase() {
  if [ -n "${phase_name:-}" ]; then
    echo "-- ${phase_name}: $((SECONDS - phase_started)) s"
  fi
  phase_name="$1"
  phase_started=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}

run_suite() {
  ctest --test-dir "$1" -j "$jobs" --output-on-failure "${@:2}"
}

phase "Sanitizer build (clang, AddressSanitizer + UBSan, fuzz harnesses)"
sanitize_build="$root/build-sanitize"
cmake -S "$root" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DVORN_FUZZ=ON -DVORN_BUILD_BENCH=OFF -DVORN_BUILD_TOOLS=OFF >/dev/null
cmake --build "$sanitize_build" -j "$jobs" >/dev/null

phase "Sanitizer suite"
(
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/testing/lsan.supp:print_suppressions=0"
  run_suite "$sanitize_build"
)

# The same compiler flags and tools as scripts/run.sh's build, with the tests added.
phase "Release build"
release_build="$root/build-release"
cmake -S "$root" -B "$release_build" -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$release_build" -j "$jobs" >/dev/null

phase "Release suite"
run_suite "$release_build"

# The evaluation kernels pick the widest vector path the processor has; run
# their suites once more on the baseline path every x86-64 has.
phase "Release suite, baseline vector path"
VORN_SIMD=baseline run_suite "$release_build" -R 'VornCore|fractalpack|funcpack'

phase "Fuzz harnesses"
seconds="${VORN_FUZZ_SECONDS:-15}"
fuzz_one() {
  local harness="$1" seconds="$2" root="$3"
  local name work
  name="$(basename "$harness" _fuzz)"
  work="$(mktemp -d)"
  if [ -d "$root/fuzz/corpus/$name" ]; then
    cp -r "$root/fuzz/corpus/$name/." "$work/"
  fi
  if (cd "$work" && "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=0 "$work" >"$work.log" 2>&1); then
    echo "Fuzzed $name for ${seconds}s: clean"
    rm -rf "$work" "$work.log"
  else
    tail -n 60 "$work.log"
    echo "Fuzz harness $name found a problem (inputs in $work)" >&2
    return 1
  fi
}
export -f fuzz_one
shopt -s nullglob
harnesses=("$sanitize_build"/bin/*_fuzz)
printf '%s\n' "${harnesses[@]}" |
  xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1" "$2" "$3"' _ {} "$seconds" "$root"
echo "${#harnesses[@]} fuzz harnesses ran clean."
phase ""
echo "Whole run: $((SECONDS - started)) s"
