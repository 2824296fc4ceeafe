#!/usr/bin/env bash
# Draws the road of a two-player game (map creation, country selection, the game screen's tabs,
# the replay) on a virtual X display at 360 x 640, 640 x 360 and 800 x 1280, and upright in
# Russian and German, into build/screenshots/player_*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
display=:${TORVANE_XVFB_DISPLAY:-96}
Xvfb "$display" -screen 0 1024x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb build/tests/torvane_ui_tests \
  --gtest_filter='PlayerShotsTest.*'
ls build/screenshots/player_*.png
