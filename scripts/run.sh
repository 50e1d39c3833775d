#!/usr/bin/env bash
# Installs what is missing, builds Arvelle (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages

build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(vorn_jobs)" >/dev/null

bin="$build/bin"
if [ -x "$bin/Arvelle" ]; then
  exec "$bin/Arvelle" "$@"
fi

# Until the program itself exists, show the newest demo: the widget gallery
# on a display, else the fractal previews written as images.
if [ -n "${DISPLAY:-}" ] && [ -x "$bin/widget-gallery" ]; then
  echo "Arvelle itself is not built yet; running the demo tool 'widget-gallery' instead."
  exec "$bin/widget-gallery" "$@"
fi
if [ -x "$bin/fractal-preview" ]; then
  out="$build/preview"
  mkdir -p "$out"
  echo "Arvelle itself is not built yet; running the demo tool 'fractal-preview' instead."
  "$bin/fractal-preview" "$out"
  echo "Preview images written to $out"
  exit 0
fi
echo "The libraries are built in $bin; no program or demo tool exists yet."
