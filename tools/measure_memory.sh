#!/usr/bin/env bash
# Plays a game in the built app on a virtual X display, as a player would at 360 x 640: New game,
# the map size and the countries at their largest (200 cells, 20 countries), Generate, Next,
# Confirm, Play, then the next-turn button pressed the given number of times (100 by default),
# every tab shown at the start and every 25 presses. Prints the resident memory (VmRSS) on the
# way, the peak (VmHWM) at the end, and the year the player's country fell in if it did (the
# stored rating). The renderer is the software one unless QT_QUICK_BACKEND says otherwise
# ("default": the platform's own).
# Usage: tools/measure_memory.sh [presses] [--shot FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
turns=${1:-100}
shot=""
if [ "${2:-}" = "--shot" ]; then shot=$3; fi
display=:${TORVANE_XVFB_DISPLAY:-94}
Xvfb "$display" -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}
if [ "$QT_QUICK_BACKEND" = default ]; then unset QT_QUICK_BACKEND; fi
sleep 1
HOME=$home build/src/torvane >/dev/null 2>&1 &
app=$!
sleep 2
win=$(xdotool search --name Torvane | head -1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-0.6}"; }
mem() { grep -E "^$1:" /proc/$app/status | awk '{print $2}'; }
echo "menu: VmRSS $(mem VmRSS) kB"
click 180 234 1.5      # New game
echo "map creation: VmRSS $(mem VmRSS) kB"
click 348 404          # map size: past the right end, the largest
click 348 449          # countries: the most
click 120 588 8        # Generate (a 200-cell map takes a few seconds)
echo "map generated: VmRSS $(mem VmRSS) kB"
click 240 588 2        # Next
echo "country selection: VmRSS $(mem VmRSS) kB"
click 180 571 1        # Confirm
click 180 542 3        # Play
echo "game start: VmRSS $(mem VmRSS) kB"
tabs() { for x in 108 180 252 324 36; do click "$x" 21 0.4; done; }   # news, hire, science, army, map
tabs
for i in $(seq "$turns"); do
  kill -0 $app 2>/dev/null || break
  click 334 613 0.55   # next turn
  if [ $((i % 25)) = 0 ]; then tabs; fi
done
sleep 1
if [ -n "$shot" ]; then xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"; fi
echo "after $turns presses: VmHWM $(mem VmHWM) kB, VmRSS $(mem VmRSS) kB"
store=$home/.local/share/Torvane/Torvane/Torvane.json
fell=$(python3 -c 'import json,sys; r=(json.load(open(sys.argv[1])).get("Ratings") or {}).get("r") or []; print(r[-1].get("year","") if isinstance(r[-1], dict) else "")' "$store" 2>/dev/null || true)
if [ -n "$fell" ]; then echo "the player's country fell in year $fell"; else echo "the player's country still stands"; fi
