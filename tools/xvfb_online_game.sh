#!/usr/bin/env bash
# Plays an online game between two players as they would at 360 x 640, each window on a virtual
# X display of its own: a local room service on 127.0.0.1, Ann and Bob each with a store of their
# own; both open the lobby and chat, Ann creates a game, Bob joins it from the games list, Ann
# starts it and both end two turns. Saves a screenshot of both windows at each step under
# build/screenshots/ (online_<step>_<player>.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
mkdir -p "$out"
base=${TORVANE_XVFB_DISPLAY:-94}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The service on a free port of 127.0.0.1; it says which one.
build/src/rooms/torvane-rooms --listen 127.0.0.1:0 --data "$work/rooms-state" >"$work/rooms.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q "listening on" "$work/rooms.log" && break; sleep 0.1; done
port=$(grep -o "listening on 127.0.0.1:[0-9]*" "$work/rooms.log" | sed 's/.*://')
[ -n "$port" ] || { echo "the room service did not start"; cat "$work/rooms.log"; exit 1; }

declare -A display
start_player() { # name, display number
    display[$1]=:$2
    Xvfb ":$2" -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    mkdir -p "$work/$1"
    printf '{"PlayerName": "%s", "lang": "en_US", "music": "off"}\n' "$1" >"$work/$1/Torvane.json"
    DISPLAY=:$2 HOME=$work build/src/torvane --data-dir "$work/$1" \
        --service "ws://127.0.0.1:$port" >"$work/$1.log" 2>&1 &
    pids+=($!)
    sleep 2
}
start_player Ann "$base"
start_player Bob $((base + 1))
click() { DISPLAY=${display[$1]} xdotool mousemove "$2" "$3" click 1; sleep "${4:-1}"; }
say() {
    click "$1" 150 500 0.3
    DISPLAY=${display[$1]} xdotool type "$2"
    DISPLAY=${display[$1]} xdotool key Return
    sleep 1
}
shot() {
    for who in Ann Bob; do
        DISPLAY=${display[$who]} xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng \
            >"$out/online_$1_$who.png"
    done
}

click Ann 180 289 2         # Online game
click Bob 180 289 2
say Ann "Hello Bob"
say Bob "Hi Ann, make a game"
shot 1_lobby_chat
click Bob 300 21 1          # the players tab
shot 2_lobby_players
click Ann 119 609 1         # Create
click Ann 120 588 4         # Generate
click Ann 240 588 2         # Next: the waiting room
click Bob 180 21 1          # the games tab
shot 3_waiting_room
click Bob 300 21 0.5        # back and forth: the games tab lists anew on entering the lobby
click Bob 180 21 1
click Bob 180 74 0.5        # the game
click Bob 241 609 2         # Join
shot 4_both_waiting
click Ann 180 609 3         # Start
shot 5_first_turn
for turn in 1 2; do
    click Ann 334 614 1     # next turn: Ann waits for Bob
    shot "6_wait_$turn"
    click Bob 334 614 3
    shot "7_turn_$turn"
done
echo "years resolved by the service: $(grep -c "resolved" "$work/rooms.log" || true)"
