# Shared set-up for run.sh and test.sh: installs the Debian packages the build
# needs, quietly when everything is already there. Sourced, not run.

VORN_PACKAGES=(
  cmake g++ make ninja-build pkg-config
  libwxgtk3.2-dev libmagick++-dev libpng-dev libtiff-dev zlib1g-dev libjpeg-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libembree-dev libassimp-dev
  xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev libnoise-dev
  clang libclang-rt-14-dev lld
  fonts-dejavu-core locales
)

# Only the tests need these: a window manager for the suite that runs under
# one, and xprop to see that it runs.
VORN_TEST_PACKAGES=(openbox x11-utils gdal-bin)

vorn_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Need root (or sudo) to run: $*" >&2
    return 1
  fi
}

vorn_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    vorn_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    vorn_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

vorn_install_test_packages() {
  vorn_install_missing "${VORN_TEST_PACKAGES[@]}"
}

vorn_install_packages() {
  vorn_install_missing "${VORN_PACKAGES[@]}"
  # A German numeric locale lets the tests prove that file numbers ignore the user's locale.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    vorn_as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    vorn_as_root locale-gen >/dev/null
  fi
}

# vorn_configure <build folder> <gcc|clang> [cmake options...] : configures a
# build with Ninja, which keeps every core busy across targets. Both the
# Release build users run and the sanitizer build are clang's: the larger
# targets use its precompiled headers (GCC gains nothing from them) and it
# builds in half GCC's time. Clang's builds link with lld, which links the
# large test executables in a third of the default linker's time. A folder
# configured otherwise before is configured afresh.
vorn_configure() {
  local build="$1" compiler="$2"
  shift 2
  local cc=gcc cxx=g++ link=()
  if [ "$compiler" = clang ]; then
    cc=clang
    cxx=clang++
    link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
      -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)
  fi
  local cache="$build/CMakeCache.txt"
  if [ -f "$cache" ] && ! { grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache" &&
    grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$cxx\$" "$cache"; }; then
    rm -rf "$cache" "$build/CMakeFiles"
  fi
  cmake -G Ninja -S "$root" -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "${link[@]}" "$@" >/dev/null
}

vorn_jobs() {
  nproc 2>/dev/null || echo 2
}
