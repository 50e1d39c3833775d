#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite with
# AddressSanitizer and UBSan (the same build holds the fuzz harnesses), and
# every suite but the program's GUI suite once more as the Release build users
# run (a fault can hide in either). The program GUI suite's sweeps (the view
# against renders of the same cameras, every control and every command of
# every window) run in
# the Release build only: they evaluate and draw planets, four times dearer
# under the sanitizers. Each GUI test
# process gets an Xvfb display of its own. Last, every fuzz harness runs
# briefly, and the slowest tests of each suite are listed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages
vorn_install_test_packages

jobs="$(vorn_jobs)"
# A GUI test process waits on its display and its fixed event turns for
# about a fifth of its time: a quarter more suites than cores keeps every
# core busy.
test_jobs=$((jobs + jobs / 4))
[ "$test_jobs" -gt "$jobs" ] || test_jobs=$((jobs + 1))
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

# run_suite <build> <name> [ctest options]: each gtest process writes its
# tests' times to test-times/last (see VornTargets.cmake); they are kept
# under the run's name for the list at the end.
run_suite() {
  local times="$1/test-times/$2"
  rm -rf "$times" "$1/test-times/last"
  mkdir -p "$times"
  # A GUI test that misses a moment under load passes when run again; a
  # fault that shows twice still fails the run.
  ctest --test-dir "$1" -j "$test_jobs" --output-on-failure --repeat until-pass:2 "${@:3}" | tee "$times/ctest.log"
  if [ -d "$1/test-times/last" ]; then
    mv "$1/test-times/last"/*.xml "$times/" 2>/dev/null || true
  fi
}

# The slowest CTest entries and gtest cases of a suite run. The lists are cut
# with sed, which reads to the end: head would leave sort writing into a
# closed pipe, and the run would end there.
slowest() {
  local times="$1/test-times/$2"
  echo "Slowest CTest entries ($2):"
  grep -E '^ *[0-9]+/[0-9]+ Test +#' "$times/ctest.log" |
    sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -rn | sed -n '1,10s/^/  /p'
  echo "Slowest tests ($2):"
  cat "$times"/*.xml 2>/dev/null |
    sed -nE 's/^.*<testcase name="([^"]*)".* time="([0-9.]+)".* classname="([^"]*)".*$/\2 \3.\1/p' |
    sort -rn | sed -n '1,20s/^/  /p'
}

phase "Sanitizer build (clang, AddressSanitizer + UBSan, fuzz harnesses)"
sanitize_build="$root/build-sanitize"
# -O2: the program's GUI suite spends its time in the planet's evaluation and
# the view's frames, a quarter less than at -O1, for no longer a build.
vorn_configure "$sanitize_build" clang -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG="-O2 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O2 -gline-tables-only" \
  -DVORN_FUZZ=ON -DVORN_BUILD_BENCH=OFF -DVORN_BUILD_TOOLS=OFF -DVORN_PROGRAM_GUI_TESTS=all-but-sweeps
sanitize_log="$sanitize_build/build.log"
if ! cmake --build "$sanitize_build" -j "$jobs" >"$sanitize_log" 2>&1; then
  tail -n 60 "$sanitize_log"
  echo "The sanitizer build failed (whole log: $sanitize_log)" >&2
  exit 1
fi

# The Release build (the same compiler flags and tools as scripts/run.sh's,
# with the tests added) runs beside the sanitizer suite at the lowest
# priority: it takes the turns the suite's processes leave while they wait on
# their displays and at the suite's end, when its last shards run alone.
release_build="$root/build-release"
vorn_configure "$release_build" clang -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_BENCH=OFF \
  -DVORN_PROGRAM_GUI_TESTS=sweeps
release_log="$release_build/build.log"
# A group of its own, so a failed suite stops the whole build with it.
setsid nice -n 19 cmake --build "$release_build" -j "$jobs" >"$release_log" 2>&1 &
release_pid=$!
trap 'kill -- -"$release_pid" 2>/dev/null || true' EXIT

phase "Sanitizer suite (the Release build beside it)"
(
  # Freed memory stays with the allocator instead of going back to the
  # system, and the shadow of a large block is cleared by writing it rather
  # than handed back: each hand-back costs every core a page-table flush,
  # and the GUI suite then ran a fifth slower for no fault found.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1:allocator_release_to_os_interval_ms=-1:clear_shadow_mmap_threshold=1073741824"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/testing/lsan.supp:print_suppressions=0"
  run_suite "$sanitize_build" sanitizers
)

phase "Release build (what the suite left of it)"
if ! wait "$release_pid"; then
  tail -n 60 "$release_log"
  echo "The Release build failed (whole log: $release_log)" >&2
  exit 1
fi
trap - EXIT

# The program's GUI suite ran above; here run the suites whose results
# optimisation and the vector paths can change, and the GUI suite's sweeps.
phase "Release suite"
run_suite "$release_build" Release

# The evaluation kernels pick the widest vector path the processor has; run
# their suites once more on the baseline path every x86-64 has.
phase "Release suite, baseline vector path"
VORN_SIMD=baseline run_suite "$release_build" baseline -R 'VornCore|fractalpack|funcpack'

phase "Fuzz harnesses"
# Every harness replays its corpus, then searches for 2 s per core (4 to 6 s
# each), so the phase's length changes little with the number of cores.
# Longer searches belong to VORN_FUZZ_SECONDS.
default_seconds=$((jobs * 2))
[ "$default_seconds" -gt 6 ] && default_seconds=6
[ "$default_seconds" -lt 4 ] && default_seconds=4
seconds="${VORN_FUZZ_SECONDS:-$default_seconds}"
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
slowest "$sanitize_build" sanitizers
slowest "$release_build" Release
echo "Whole run: $((SECONDS - started)) s"
