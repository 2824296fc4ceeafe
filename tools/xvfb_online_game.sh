#!/usr/bin/env bash
# Plays an online game between two players as they would at 360 x 640, each window on a virtual
# X display of its own: a local room service on 127.0.0.1, Ann and Bob each with a store of their
# own; both open the lobby and chat, Ann creates a game, Bob joins it from the games list, Ann
# starts it and both end two turns. Then what happens to real games: the service is killed
# mid-year and started again on the same data folder (both windows come back into the game by
# themselves), and Bob's window is killed mid-year and started again (he resumes from the lobby and
# plays his own year). Cid watches the lobby in a window held sideways (640 x 360). Saves a
# screenshot of the windows at each step under build/screenshots/ (online_<step>_<player>.png);
# the last line says what it saw, and the script fails when something did not come back.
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

# The service on a free port of 127.0.0.1; it says which one. A restart takes the same port.
start_service() { # listen address, log
    build/src/rooms/torvane-rooms --listen "$1" --data "$work/rooms-state" --away-seconds 120 \
        >"$2" 2>&1 &
    service=$!
    pids+=($service)
    for _ in $(seq 50); do grep -q "listening on" "$2" && break; sleep 0.1; done
}
start_service 127.0.0.1:0 "$work/rooms.log"
port=$(grep -o "listening on 127.0.0.1:[0-9]*" "$work/rooms.log" | sed 's/.*://')
[ -n "$port" ] || { echo "the room service did not start"; cat "$work/rooms.log"; exit 1; }

declare -A display app
start_app() { # name: the game in that player's display, on his own store
    DISPLAY=${display[$1]} HOME=$work build/src/torvane --data-dir "$work/$1" \
        --service "ws://127.0.0.1:$port" >>"$work/$1.log" 2>&1 &
    app[$1]=$!
    pids+=($!)
    sleep 2
}
start_player() { # name, display number, screen size
    display[$1]=:$2
    Xvfb ":$2" -screen 0 "${3:-360x640}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    mkdir -p "$work/$1"
    printf '{"PlayerName": "%s", "lang": "en_US", "music": "off"}\n' "$1" >"$work/$1/Torvane.json"
    start_app "$1"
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
shot() { # step, players (Ann and Bob unless named)
    local step=$1
    shift
    local players=("$@")
    [ ${#players[@]} -gt 0 ] || players=(Ann Bob)
    for who in "${players[@]}"; do
        DISPLAY=${display[$who]} xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng \
            >"$out/online_${step}_$who.png"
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
years=$(grep -c "resolved" "$work/rooms.log" || true)

# Waits until the log has at least that many lines matching, or the seconds are out.
wait_log() { # log, pattern, count, seconds
    for _ in $(seq $(($4 * 5))); do
        [ "$(grep -c "$2" "$1" || true)" -ge "$3" ] && return 0
        sleep 0.2
    done
    return 1
}
seen=()
fail() { echo "FAILED: $1"; tail -20 "$work/rooms-2.log" 2>/dev/null || tail -20 "$work/rooms.log"; exit 1; }

# Cid watches the lobby, his phone held sideways.
start_player Cid $((base + 2)) 640x360
for w in $(DISPLAY=${display[Cid]} xdotool search --name Torvane); do
    DISPLAY=${display[Cid]} xdotool windowsize "$w" 640 360
done
sleep 1
click Cid 320 140 3         # Online game

# The service dies in the middle of a year, with Ann done and Bob thinking; it starts again on
# the same folder and port, and both windows come back into the game with no click.
click Ann 334 614 1         # Ann ends her year
kill -9 "$service"
sleep 3
shot 8_reconnecting Ann Bob Cid
start_service "127.0.0.1:$port" "$work/rooms-2.log"
grep -q "taken up again" "$work/rooms-2.log" || fail "the restarted service did not take the game up"
wait_log "$work/rooms-2.log" "is back with country" 2 60 || fail "the windows did not come back after the restart"
sleep 2
shot 9_back_after_restart Ann Bob Cid
seen+=("both windows back in year $(grep -o 'taken up again in year [0-9]*' "$work/rooms-2.log" | grep -o '[0-9]*$') after the restart")
click Bob 334 614 3         # Bob ends his year: Ann's, ended before the restart, goes with it
wait_log "$work/rooms-2.log" "resolved, every player is done" 1 10 || fail "the year after the restart was not resolved with both players"
shot 10_turn_after_restart

# Bob's window dies in the middle of a year, Ann done; his seat waits for him. Started again,
# the game offers to resume from the lobby, and his year is his own.
click Ann 334 614 1
kill -9 "${app[Bob]}"
wait_log "$work/rooms-2.log" "bob is away\|Bob is away" 1 40 || fail "Bob's dropped link was not seen"
start_app Bob
click Bob 180 289 3         # Online game
shot 11_resume_offered Bob
click Bob 180 560 4         # Resume
wait_log "$work/rooms-2.log" "is back with country" 3 30 || fail "Bob did not get his seat back"
shot 12_bob_resumed Bob
click Bob 334 614 3
wait_log "$work/rooms-2.log" "resolved, every player is done" 2 10 || fail "Bob's year was not his own"
if grep -q "did not come back" "$work/rooms-2.log"; then fail "the computer took a country"; fi
shot 13_turn_after_resume
seen+=("Bob resumed his own year from the lobby")
echo "online game: $years years before the faults; ${seen[*]}; ok"
