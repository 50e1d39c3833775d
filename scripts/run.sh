#!/usr/bin/env bash
# Installs what is missing, builds Arvelle (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages

build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(vorn_jobs)" >/dev/null

bin="$build/bin"
if [ -x "$bin/Arvelle" ]; then
  exec "$bin/Arvelle" "$@"
fi

# Until the program itself exists, show the newest demo.
for demo in widget-gallery skin-sheet fractal-preview; do
  if [ -x "$bin/$demo" ]; then
    echo "Arvelle itself is not built yet; running the demo tool '$demo' instead."
    case "$demo" in
      fractal-preview)
        out="$build/preview"
        mkdir -p "$out"
        "$bin/$demo" "$out"
        echo "Preview images written to $out" ;;
      *) exec "$bin/$demo" "$@" ;;
    esac
    exit 0
  fi
done
echo "The libraries are built in $bin; no program or demo tool exists yet."
