#!/usr/bin/env bash
# Plays the language check on a virtual X display with a fresh store: starts the game (English),
# opens the language chooser from the flag, picks Russian, quits, starts again. Saves a
# screenshot of each step under build/screenshots/ (app_*.png) and prints the stored preferences.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
mkdir -p "$out"
display=:98
Xvfb $display -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 1
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"; }

HOME=$home build/src/torvane >/dev/null 2>&1 &
app=$!
sleep 2
shot app_1_english
win=$(xdotool search --name Torvane | head -1)
xdotool mousemove --window "$win" 36 29 click 1   # the flag, top left
sleep 1
shot app_2_chooser
xdotool mousemove --window "$win" 120 176 click 1  # the second row: Russian
sleep 1
shot app_3_russian
kill $app
wait $app 2>/dev/null || true

HOME=$home build/src/torvane >/dev/null 2>&1 &
app=$!
sleep 2
shot app_4_restarted
kill $app
wait $app 2>/dev/null || true
echo "stored: $(cat "$home/.local/share/Torvane/Torvane/Torvane.json")"
