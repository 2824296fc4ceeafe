#!/usr/bin/env bash
# Starts the built game several times on a virtual X display (Xvfb), each time from a fresh
# store, and measures the time from launching the process to the first frame of the main menu
# (the game's debug category "torvane.startup" reports that frame). Prints each run and the
# median; with --shot FILE also saves a screenshot of the menu. Usage:
#   tools/measure_startup.sh [runs] [--shot FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
shot=""
if [ "${2:-}" = "--shot" ]; then shot=$3; fi
bin=build/src/torvane
display=:97
Xvfb $display -screen 0 800x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
times=()
for i in $(seq "$runs"); do
  home=$(mktemp -d)
  log=$(mktemp)
  start=$(date +%s%3N)
  HOME=$home DISPLAY=$display QT_LOGGING_RULES="torvane.startup.debug=true" "$bin" >"$log" 2>&1 &
  app=$!
  for _ in $(seq 100); do
    grep -q "first menu frame" "$log" && break
    sleep 0.05
  done
  frame=$(sed -n 's/.*first menu frame at \([0-9]*\) ms.*/\1/p' "$log" | head -1)
  if [ -n "$shot" ] && [ "$i" = "$runs" ]; then
    sleep 1.5
    xwd -root -display $display -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
  fi
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  rm -rf "$home" "$log"
  if [ -z "$frame" ]; then echo "run $i: no frame seen"; continue; fi
  times+=($((frame - start)))
  echo "run $i: $((frame - start)) ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median of ${#sorted[@]}: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms"
