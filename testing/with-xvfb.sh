#!/usr/bin/env bash
# Runs one GUI test process on an X display of its own, so GUI suites can run
# side by side without their windows, focus or simulated input meeting.
set -euo pipefail
export GDK_BACKEND="${GDK_BACKEND:-x11}"
export LIBGL_ALWAYS_SOFTWARE="${LIBGL_ALWAYS_SOFTWARE:-1}"
# Software OpenGL draws on the calling thread: its own rasterizer threads
# only contend for the cores with the other test processes (a third more
# processor time for the same frames).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
# GUI test processes run side by side, one per core: each spreading the
# program's evaluation over every core made them wait on each other (a
# quarter more time). Two workers still exercise the program's threads.
export VORN_THREADS="${VORN_THREADS:-2}"

dir="$(mktemp -d)"
# Xvfb picks a free display itself and names it on descriptor 3 once it
# accepts connections, so parallel starts never race for a number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
manager=""
cleanup() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

for _ in $(seq 200); do
  if grep -q '^[0-9]\+$' "$dir/display" 2>/dev/null; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if ! grep -q '^[0-9]\+$' "$dir/display"; then
  echo "Xvfb named no display in 10 s" >&2
  exit 1
fi
export DISPLAY=":$(cat "$dir/display")"

# VORN_TEST_WINDOW_MANAGER names a window manager to run on the display first,
# as users have; it runs once it names itself on the root window.
if [ -n "${VORN_TEST_WINDOW_MANAGER:-}" ]; then
  # A client of our own gets through first: a manager started a moment
  # earlier has been seen to find the display closed to it and give up.
  for _ in $(seq 200); do
    if xprop -root >/dev/null 2>&1; then
      break
    fi
    sleep 0.05
  done
  # Under load a manager has still been seen to find the display closed to
  # it; it is started again then, a few times, before the run gives up.
  for attempt in 1 2 3 4 5; do
    "$VORN_TEST_WINDOW_MANAGER" >"$dir/manager.log" 2>&1 &
    manager=$!
    for _ in $(seq 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break 2
      fi
      if ! kill -0 "$manager" 2>/dev/null; then
        break
      fi
      sleep 0.05
    done
    if kill -0 "$manager" 2>/dev/null; then
      break
    fi
    wait "$manager" 2>/dev/null || true
    manager=""
    if [ "$attempt" -eq 5 ]; then
      echo "$VORN_TEST_WINDOW_MANAGER did not start:" >&2
      cat "$dir/manager.log" >&2
      exit 1
    fi
    sleep 0.2
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "$VORN_TEST_WINDOW_MANAGER did not take the display in 10 s" >&2
    exit 1
  fi
fi
# The leak checker of this toolchain stops every thread at exit to scan it;
# a toolkit thread ending at that moment can fault its tracer, which then
# reports a fatal error of its own and no leak. That run says nothing about
# the program, so it is made once more; a leak report is never retried.
run_once() {
  { "$@" 2>&1 1>&3 3>&- | tee "$dir/stderr" >&2; } 3>&1
}
status=0
run_once "$@" || status=$?
if [ "$status" -ne 0 ] && grep -q '^Tracer caught signal' "$dir/stderr" &&
  grep -q 'LeakSanitizer has encountered a fatal error' "$dir/stderr" &&
  ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$dir/stderr"; then
  echo "with-xvfb.sh: the leak checker's tracer faulted at exit; running once more" >&2
  status=0
  run_once "$@" || status=$?
fi
exit "$status"
