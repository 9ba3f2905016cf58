#!/usr/bin/env bash
# The game window under weston, which draws no window frames, so that Qt
# draws its own with a maximize button: a click on that button asks for the
# maximized state, and the program lives on, its window where it was, its
# size, and still movable by its title bar. weston runs in a window of a
# private X server, where xdotool clicks.
# Usage: weston_fixed_windows.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/westonsession.sh"

game_copy "$brindlex"
start_session

# weston follows the X pointer's moves while it is in weston's window, and
# takes its position as it enters: so it leaves first. X hands weston the
# moves in order.
point() { # x y
    xdotool mousemove 1200 850 mousemove "$1" "$2"
}
park() { point 1023 767; } # the pointer where no window is drawn over it
# "X Y WIDTH HEIGHT" of what differs from the empty desktop: the window. The
# pointer, parked in the corner, is not part of it.
frame() { # file
    convert "$work/empty.png" "$1" -compose difference -composite \
        -fill black -draw "$POINTER_CORNER" -threshold 3% \
        -format '%@' info: 2>/dev/null | awk -F'[x+]' '$1 > 0 {print $3, $4, $1, $2}'
}
# Sets x, y, width and height from a new screenshot.
look() {
    alive "$app_pid" || fail "the game ended"
    shot "$work/window.png"
    read -r x y width height < <(frame "$work/window.png") || true
}
# The frame Qt draws around the window is wider than the client area.
framed() { look && [ "${width:-0}" -gt "$CLIENT_WIDTH" ] && [ "${height:-0}" -gt "$CLIENT_HEIGHT" ]; }
# The same place and size in two screenshots in a row: the first frames
# have settled.
settled() {
    local before="$x $y $width $height"
    look
    [ "$x $y $width $height" = "$before" ]
}
asked() { grep -q "$1" "$work/game.err"; }

# WAYLAND_DEBUG writes what the game asks of weston: it shows that the click
# reached the maximize button.
park
open_game WAYLAND_DEBUG=1
x='' y='' width='' height=''
wait_until 60 "no framed game window appeared" framed
wait_until 60 "the game window did not settle" settled

# Qt 6.4's frame: the maximize button is 18 pixels square, its middle 40
# pixels left of the frame's right edge and 15 below its top.
point $((x + width - 40)) $((y + 15))
xdotool click 1
wait_until 60 "the click on the maximize button asked for no maximized state" \
    asked 'xdg_toplevel@[0-9]*\.set_maximized()'
# Space starts a game, whose preview and falling jewels repaint the window:
# weston ended the program at the first frame after the click. Once that
# frame shows, the program must still run.
park
shot "$work/before-game.png"
xdotool key space
repainted() {
    alive "$app_pid" || fail "the game ended after the click on maximize"
    shot "$work/game.png" && ! compare -metric AE "$work/before-game.png" "$work/game.png" null: >/dev/null 2>&1
}
wait_until 60 "the game did not draw its new game" repainted
alive "$app_pid" || fail "the game ended after the click on maximize"
asked 'Protocol error' && fail "weston found a protocol error"
x2=$x y2=$y width2=$width height2=$height
look
[ "$x $y $width $height" = "$x2 $y2 $width2 $height2" ] ||
    fail "after maximize the window is ${width:-0} x ${height:-0} at ${x:-?},${y:-?}, not $width2 x $height2 at $x2,$y2"

# Dragged by its title bar, it moves (a maximized window would not), toward
# the middle of the screen so that it stays on it. The press starts the move
# once the game has asked weston for it.
dx=60 dy=40
[ "$x" -gt 300 ] && dx=-60
moves_before=$(grep -c 'xdg_toplevel@[0-9]*\.move(' "$work/game.err" || true)
point $((x + 100)) $((y + 12))
xdotool mousedown 1
move_asked() { [ "$(grep -c 'xdg_toplevel@[0-9]*\.move(' "$work/game.err" || true)" -gt "$moves_before" ]; }
wait_until 60 "the press on the title bar asked for no move" move_asked
xdotool mousemove_relative -- "$dx" "$dy" mouseup 1
park
moved() { look && [ "${x:-} ${y:-} ${width:-}" = "$((x2 + dx)) $((y2 + dy)) $width2" ]; }
wait_until 60 "dragged by ($dx, $dy), the window is not at $((x2 + dx)),$((y2 + dy)), $width2 wide" moved
alive "$app_pid" || fail "the game ended as its window moved"
echo "weston_fixed_windows: the game lives on after its maximize button, unchanged and movable"
