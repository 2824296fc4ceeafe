#!/usr/bin/env bash
# Measures what the game costs at rest: starts the built game at 360 x 640 on a virtual X display
# (Xvfb), brings it to each screen (main menu, rules, the offline game screen waiting for the
# player, the online lobby and waiting room against a local room service, the game screen with the
# wait panel, while a second player on a display of his own keeps thinking), lets it rest and
# reads its CPU from /proc/PID/stat, as a share of one core. The menu is measured on the offscreen
# platform too (no input reaches it there). Every screen is measured in several runs; each line
# gives the median and the runs, with the renderer the game chose; the menu and the spinner are
# checked to still move (screenshots a second apart differ). The last line sums up. Usage:
#   tools/measure_idle_cpu.sh [runs] [seconds] [-- game options, e.g. --renderer opengl]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
secs=${2:-20}
shift $(($# >= 2 ? 2 : $#))
[ "${1:-}" = "--" ] && shift
extra=("$@")
bin=build/src/torvane
rooms=build/src/rooms/torvane-rooms
base=${TORVANE_XVFB_DISPLAY:-71}
settle=3
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$base" -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
Xvfb ":$((base + 1))" -screen 0 360x640x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$rooms" --listen 127.0.0.1:0 --data "$work/rooms-state" >"$work/rooms.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q "listening on" "$work/rooms.log" && break; sleep 0.1; done
port=$(grep -o "listening on 127.0.0.1:[0-9]*" "$work/rooms.log" | sed 's/.*://')
[ -n "$port" ] || { echo "the room service did not start"; exit 1; }

# start NAME DISPLAY|offscreen: a game with a store of its own; sets $app.
start() {
    local dir="$work/$1.$RANDOM"
    mkdir -p "$dir"
    printf '{"PlayerName": "%s", "lang": "en_US", "music": "off"}\n' "$1" >"$dir/Torvane.json"
    local env=(HOME="$dir" DISPLAY=":$2")
    [ "$2" = offscreen ] && env=(HOME="$dir" QT_QPA_PLATFORM=offscreen)
    env "${env[@]}" "$bin" --data-dir "$dir" --service "ws://127.0.0.1:$port" "${extra[@]}" \
        >"$dir.log" 2>&1 &
    app=$!
    pids+=($app)
    log="$dir.log"
    sleep 2.5
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
click() { DISPLAY=":$1" xdotool mousemove "$2" "$3" click 1; sleep "${4:-1}"; }
shot() { DISPLAY=":$1" xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"; }
renderer() { sed -n 's/.*renderer: \([a-z-]*\).*/\1/p' "$log" | head -1; }

declare -A samples rend moving
# measure SCREEN: lets the game rest, then reads its CPU over $secs seconds.
measure() {
    sleep "$settle"
    local t0 t1
    t0=$(awk '{print $14 + $15}' "/proc/$app/stat")
    sleep "$secs"
    t1=$(awk '{print $14 + $15}' "/proc/$app/stat")
    samples[$1]+="$(echo "scale=2; ($t1 - $t0) * 100 / $hz / $secs" | bc) "
    rend[$1]=$(renderer)
}
# moves SCREEN DISPLAY: whether two screenshots a second apart differ.
moves() {
    shot "$2" "$work/a.png"
    sleep 1
    shot "$2" "$work/b.png"
    if cmp -s "$work/a.png" "$work/b.png"; then moving[$1]+="still "; else moving[$1]+="moves "; fi
}

a=$base
b=$((base + 1))
for run in $(seq "$runs"); do
    echo "run $run of $runs ..." >&2
    start Ann offscreen
    measure "menu (offscreen)"
    stop "$app"

    start Ann "$a"
    measure "menu"
    moves "menu" "$a"
    click "$a" 180 454 2        # Rules
    measure "rules"
    stop "$app"

    start Ann "$a"
    click "$a" 180 234 2        # New game
    click "$a" 120 588 4        # Generate
    click "$a" 240 588 2        # Next: country selection
    click "$a" 180 571 2        # Confirm
    click "$a" 180 542 3        # Play
    measure "game screen, the player's turn"
    stop "$app"

    start Ann "$a"
    click "$a" 180 289 3        # Online game
    measure "online lobby"
    click "$a" 119 609 1        # Create
    click "$a" 120 588 4        # Generate
    click "$a" 240 588 3        # Next: the waiting room
    measure "waiting room"
    ann=$app
    annlog=$log
    start Bob "$b"
    bob=$app
    click "$b" 180 289 3        # Online game
    click "$b" 180 21 1         # the games tab
    click "$b" 180 74 0.5       # the game
    click "$b" 241 609 3        # Join
    app=$ann
    log=$annlog
    click "$a" 180 609 3        # Start
    click "$a" 334 614 2        # Ann ends her turn; Bob thinks
    measure "wait panel with its spinner"
    moves "wait panel with its spinner" "$a"
    stop "$bob"
    stop "$ann"
done

median() { printf '%s\n' $1 | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
screens=("menu" "menu (offscreen)" "rules" "game screen, the player's turn" "online lobby"
    "waiting room" "wait panel with its spinner")
summary=""
printf '%-32s %-10s %8s  %s\n' "screen at rest" renderer "median %" "runs (% of one core)"
for s in "${screens[@]}"; do
    m=$(median "${samples[$s]}")
    printf '%-32s %-10s %8s  %s%s\n' "$s" "${rend[$s]:-?}" "$m" "${samples[$s]}" \
        "${moving[$s]:+  [${moving[$s]% }]}"
    summary+="$s $m%, "
done
echo "summary (medians of $runs runs of ${secs} s at 360x640, % of one core): ${summary%, }"
