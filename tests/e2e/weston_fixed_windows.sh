#!/usr/bin/env bash
# The game window under weston, which draws no window frames, so that Qt
# draws its own with a maximize button: a click on that button asks for the
# maximized state, and the program lives on, its window where it was, its
# size, and still movable by its title bar. weston runs in a window of a
# private X server, where xdotool clicks.
# Usage: weston_fixed_windows.sh BRINDLEX
set -euo pipefail
program=$1

work=$(mktemp -d)
chmod 0755 "$work"
xvfb_pid='' weston_pid='' app_pid=''
stop() { # pid...: asks them to end, and makes them after five seconds
    [ $# -gt 0 ] || return 0
    kill "$@" 2>/dev/null || true
    local pid alive
    for _ in $(seq 50); do
        alive=
        for pid in "$@"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ -z "$alive" ] && return 0
        sleep 0.1
    done
    kill -KILL "$@" 2>/dev/null || true
}
cleanup() {
    # shellcheck disable=SC2086 # each may be empty
    stop $app_pid $weston_pid
    # shellcheck disable=SC2086
    stop $xvfb_pid
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/game.err" ] && echo "the game said: $(grep -v '^\[' "$work/game.err" | tail -n 5)" >&2
    [ -s "$work/weston.log" ] && echo "weston said: $(tail -n 5 "$work/weston.log")" >&2
    exit 1
}

# weston refuses no one, but a root session is not a player's: as nobody when
# the test runs as root, with a home, a runtime folder and the game's folder
# (it keeps its profile beside itself) of its own.
mkdir -m 0700 "$work/home" "$work/run"
mkdir "$work/game"
cp "$program" "$work/game/brindlex"
session_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home" "$work/run" "$work/game"
    session_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# A plain desktop: one colour, no panel, nothing animated, so that a
# screenshot differs from the empty desktop only where a window is.
printf '%s\n' '[core]' 'idle-time=0' \
    '[shell]' 'background-color=0xff204060' 'background-image=' 'panel-position=none' \
    'locking=false' 'animation=none' 'close-animation=none' 'startup-animation=none' \
    'focus-animation=none' >"$work/weston.ini"

# An X server larger than weston's output, so that the pointer can leave it.
Xvfb -displayfd 4 -screen 0 1280x900x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

session=("${session_user[@]}" env -i HOME="$work/home" PATH=/usr/local/bin:/usr/bin:/bin
    XDG_RUNTIME_DIR="$work/run" XDG_SESSION_TYPE=wayland DISPLAY="$DISPLAY")
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && session+=("$name=${!name}")
done
"${session[@]}" weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768 --socket=wl-test >"$work/weston.log" 2>&1 &
weston_pid=$!

shot() { # file: weston's output
    import -window root -crop 1024x768+0+0 +repage "$1"
}
# weston follows the X pointer's moves while it is in weston's window, and
# takes its position as it enters: so it leaves first.
point() { # x y
    xdotool mousemove 1200 850
    sleep 0.1
    xdotool mousemove "$1" "$2"
    sleep 0.1
}
park() { point 1023 767; } # the pointer where no window is drawn over it
# "X Y WIDTH HEIGHT" of what differs from the empty desktop: the window.
frame() { # file
    convert "$work/empty.png" "$1" -compose difference -composite -threshold 3% \
        -format '%@' info: 2>/dev/null | awk -F'[x+]' '$1 > 0 {print $3, $4, $1, $2}'
}

for _ in $(seq 100); do
    [ -S "$work/run/wl-test" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
    sleep 0.1
done
[ -S "$work/run/wl-test" ] || fail "weston offers no Wayland socket"
park
desktop=
for _ in $(seq 100); do
    shot "$work/empty.png"
    desktop=$(convert "$work/empty.png" -format '%[hex:p{512,384}]' info:)
    [ "$desktop" = 204060 ] && break
    sleep 0.1
done
[ "$desktop" = 204060 ] || fail "weston drew no desktop"

# WAYLAND_DEBUG writes what the game asks of weston: it shows that the click
# reached the maximize button.
"${session[@]}" WAYLAND_DISPLAY=wl-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$work/game/brindlex" >/dev/null 2>"$work/game.err" &
app_pid=$!
# The frame Qt draws is larger than the 362 x 617 window.
framed() { [ "${width:-0}" -gt 362 ] && [ "${height:-0}" -gt 617 ]; }
x='' y='' width='' height=''
for _ in $(seq 150); do
    kill -0 "$app_pid" 2>/dev/null || fail "the game ended as it started"
    shot "$work/window.png"
    read -r x y width height < <(frame "$work/window.png") || true
    framed && break
    sleep 0.2
done
framed || fail "no framed game window appeared (${width:-0} x ${height:-0})"
sleep 0.5 # the window's first frames settle
shot "$work/window.png"
read -r x y width height < <(frame "$work/window.png")

# Qt 6.4's frame: the maximize button is 18 pixels square, its middle 40
# pixels left of the frame's right edge and 15 below its top.
point $((x + width - 40)) $((y + 15))
xdotool click 1
for _ in $(seq 50); do
    grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$work/game.err" && break
    sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$work/game.err" ||
    fail "the click on the maximize button asked for no maximized state"
# Space starts a game, whose falling jewels repaint the window: weston ended
# the program at the first frame after the click.
xdotool key space
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the game ended after the click on maximize"
grep -q 'Protocol error' "$work/game.err" && fail "weston found a protocol error"
park
shot "$work/after.png"
read -r x2 y2 width2 height2 < <(frame "$work/after.png") || true
[ "$x2 $y2 $width2 $height2" = "$x $y $width $height" ] ||
    fail "after maximize the window is ${width2:-0} x ${height2:-0} at ${x2:-?},${y2:-?}, not $width x $height at $x,$y"

# Dragged by its title bar, it moves (a maximized window would not), toward
# the middle of the screen so that it stays on it.
dx=60 dy=40
[ "$x" -gt 300 ] && dx=-60
point $((x + 100)) $((y + 12))
xdotool mousedown 1
sleep 0.1
xdotool mousemove_relative -- "$dx" "$dy"
sleep 0.1
xdotool mouseup 1
park
shot "$work/moved.png"
read -r x3 y3 width3 _ < <(frame "$work/moved.png") || true
[ "${x3:-} ${y3:-} ${width3:-}" = "$((x + dx)) $((y + dy)) $width" ] ||
    fail "dragged by ($dx, $dy), the window is at ${x3:-?},${y3:-?}, ${width3:-0} wide, not at $((x + dx)),$((y + dy))"
kill -0 "$app_pid" 2>/dev/null || fail "the game ended as its window moved"
echo "weston_fixed_windows: the game lives on after its maximize button, unchanged and movable"
