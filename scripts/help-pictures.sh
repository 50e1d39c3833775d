#!/usr/bin/env bash
# Takes the help pages' pictures (HelpPages/images/) from the program itself:
# it starts Arvelle on a display of its own with a window manager, walks it
# through browse mode, edit mode and the render room with keys and clicks,
# and cuts each window out of a grab of the screen.
# Usage: scripts/help-pictures.sh [build folder, default build]
# Needs Xvfb, openbox, xdotool and ImageMagick (import, convert).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(cd "${1:-$root/build}" && pwd)/bin"
out="$root/HelpPages/images"
mkdir -p "$out"

display=":$((70 + RANDOM % 100))"
home="$(mktemp -d)"
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "${program:-}" "${manager:-}" "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
sleep 1
export DISPLAY="$display"
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
# A program folder of its own, so the user's preferences stay as they are
# and the welcome screen stays away.
folder="$home/arvelle"
mkdir -p "$folder"
for entry in "$bin"/*; do
  case "$(basename "$entry")" in
    Arvelle|Preferences.txt) ;;
    *) ln -s "$entry" "$folder/" ;;
  esac
done
cp "$bin/Arvelle" "$folder/"
{ cat "$root/resources/Generic/DefaultUserPref.txt"; echo "dontshowmeagain suppressstartuptut true"; } \
  > "$folder/Preferences.txt"
(cd "$folder" && HOME="$home" exec ./Arvelle) >/dev/null 2>&1 &
program=$!

# The frame whose title names the planet, once it is there.
frame=""
for _ in $(seq 60); do
  frame="$(xdotool search --name 'Arvelle - ' 2>/dev/null | head -n 1 || true)"
  [ -n "$frame" ] && break
  sleep 1
done
[ -n "$frame" ] || { echo "the program's window never came" >&2; exit 1; }
sleep 8

# Grabs the frame's window, menus and strips included.
shoot() {
  local name="$1"
  sleep "${2:-4}"
  import -window "$frame" "$out/$name"
  convert "$out/$name" -strip "$out/$name"
}
# A click at a point of the frame's client area.
click() {
  xdotool mousemove --window "$frame" "$1" "$2" click 1
}

shoot browse_mode.png
# The navigation panel's tab, at the right end of the tab row.
click 948 506
shoot browse_panels.png 3
xdotool key ctrl+g
shoot edit_mode.png 5
xdotool key ctrl+r
shoot render_room.png 5
xdotool key ctrl+t
sleep 2
kill "$program"
wait "$program" 2>/dev/null || true
echo "pictures written to $out"
