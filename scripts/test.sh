#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice: with
# AddressSanitizer and UBSan, and as the Release build users run (a fault can
# hide in either). GUI tests run under Xvfb. Last, every fuzz harness runs briefly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages

jobs="$(vorn_jobs)"
export GDK_BACKEND=x11
export LIBGL_ALWAYS_SOFTWARE=1

run_suite() {
  local build="$1"
  local ctest_cmd=(ctest --test-dir "$build" -j "$jobs" --output-on-failure)
  if [ -n "${DISPLAY:-}" ]; then
    "${ctest_cmd[@]}"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_cmd[@]}"
  fi
}

echo "== Sanitizer build (AddressSanitizer + UBSan)"
asan_build="$root/build-asan"
cmake -S "$root" -B "$asan_build" -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan_build" -j "$jobs" >/dev/null
(
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/testing/lsan.supp:print_suppressions=0"
  run_suite "$asan_build"
)

# The same compiler flags as scripts/run.sh's build, with the tests and benchmarks added.
echo "== Release build"
release_build="$root/build-release"
cmake -S "$root" -B "$release_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release_build" -j "$jobs" >/dev/null
run_suite "$release_build"
# The evaluation kernels pick the widest vector path the processor has; run
# their suites once more on the baseline path every x86-64 has.
echo "== Release build, baseline vector path"
VORN_SIMD=baseline ctest --test-dir "$release_build" -j "$jobs" --output-on-failure -R 'VornCore|fractalpack|funcpack'

echo "== Fuzz harnesses"
fuzz_build="$root/build-fuzz"
cmake -S "$root" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORN_FUZZ=ON >/dev/null
cmake --build "$fuzz_build" -j "$jobs" >/dev/null

seconds="${VORN_FUZZ_SECONDS:-15}"
shopt -s nullglob
harnesses=("$fuzz_build"/bin/*_fuzz)
for harness in "${harnesses[@]}"; do
  name="$(basename "$harness" _fuzz)"
  work="$(mktemp -d)"
  if [ -d "$root/fuzz/corpus/$name" ]; then
    cp -r "$root/fuzz/corpus/$name/." "$work/"
  fi
  echo "Fuzzing $name for ${seconds}s"
  (cd "$work" && "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" >"$work.log" 2>&1) || {
    tail -n 60 "$work.log"
    echo "Fuzz harness $name found a problem" >&2
    exit 1
  }
  rm -rf "$work" "$work.log"
done
echo "${#harnesses[@]} fuzz harnesses ran clean."
