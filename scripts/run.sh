#!/usr/bin/env bash
# Installs what is missing, builds Arvelle (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
vorn_install_packages

build="$root/build"
vorn_configure "$build" clang -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF
cmake --build "$build" -j "$(vorn_jobs)" >/dev/null

exec "$build/bin/Arvelle" "$@"
