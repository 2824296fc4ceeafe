#!/usr/bin/env bash
# Plays the road to a new game on a virtual X display with a fresh store, as a player would at
# 360 x 640: New game, 30 % sea, Generate, a zoom and a drag on the preview, Next, a tap on the
# map, Confirm, Play. Saves a screenshot of each step under build/screenshots/ (newgame_*.png)
# and prints the stored preferences.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
mkdir -p "$out"
display=:${TORVANE_XVFB_DISPLAY:-97}
Xvfb "$display" -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 1
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"; }

HOME=$home build/src/torvane >/dev/null 2>&1 &
app=$!
sleep 2
win=$(xdotool search --name Torvane | head -1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-1}"; }
click 180 234            # New game
shot newgame_1_map_creation
click 158 495 0.5        # the sea slider at 30 %
click 120 588 3          # Generate
shot newgame_2_generated
xdotool mousemove --window "$win" 250 250
for _ in $(seq 30); do xdotool click 4; done   # zoom in under the pointer
xdotool mousedown 1 mousemove --window "$win" 200 200 mousemove --window "$win" 150 150 mouseup 1
sleep 0.5
shot newgame_3_zoomed
click 240 588 1.5        # Next
shot newgame_4_country_select
click 60 300 0.5         # a tap on the map chooses the country there
click 180 571            # Confirm
shot newgame_5_confirm
click 180 542 2          # Play
shot newgame_6_play
kill $app
wait $app 2>/dev/null || true
echo "stored: $(cat "$home/.local/share/Torvane/Torvane/Torvane.json")"
