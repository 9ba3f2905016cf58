#!/usr/bin/env bash
# The secondary windows under a real window manager (openbox on Xvfb), as
# the X server holds them: the high-scores window is a top-level window of
# its own (not transient for the game window, out of the taskbar, without an
# icon) that goes under the game window when the player clicks the game; the
# settings window is a tool window that stays on top.
# Usage: windows.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"

game_copy "$brindlex"
start_session openbox
open_game
game=$window
# Whether window A lies above window B, bottom to top as the manager stacks them.
above() {
    local stacking a b
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    a=$(printf '0x%x' "$1") b=$(printf '0x%x' "$2")
    local order=0 at_a=-1 at_b=-1
    for id in $stacking; do
        [ "$((id))" = "$((a))" ] && at_a=$order
        [ "$((id))" = "$((b))" ] && at_b=$order
        order=$((order + 1))
    done
    [ "$at_a" -ge 0 ] && [ "$at_b" -ge 0 ] || return 1 # not both stacked (yet)
    [ "$at_a" -gt "$at_b" ]
}
click_game() {
    xdotool mousemove --window "$game" 100 300 click 1
    wait_until 60 "the click did not make the game window active" has_keyboard "$game"
}

xdotool key alt+g h
wait_until 60 "Game > High scores showed no window" shown_now 'High Scores'
scores=$shown_window
out_of_taskbar() { xprop -id "$scores" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }
wait_until 60 "the high-scores window is in the taskbar" out_of_taskbar
props=$(xprop -id "$scores" WM_TRANSIENT_FOR _NET_WM_STATE _NET_WM_WINDOW_TYPE)
grep -q 'WM_TRANSIENT_FOR:  not found' <<<"$props" || fail "the high-scores window is transient: $props"
# Openbox gives a window without an icon its own default one; the jewel is
# the game window's alone.
[ "$(xprop -id "$scores" _NET_WM_ICON)" != "$(xprop -id "$game" _NET_WM_ICON)" ] ||
    fail "the high-scores window has the game's icon"
grep -q '_NET_WM_STATE_ABOVE' <<<"$props" && fail "the high-scores window stays on top: $props"
wait_until 60 "the high-scores window did not come to the front" above "$scores" "$game"
click_game
wait_until 60 "the game window stays under the high-scores window" above "$game" "$scores"

xdotool key alt+o s
wait_until 60 "Options > Settings showed no window" shown_now Settings
settings=$shown_window
props=$(xprop -id "$settings" _NET_WM_STATE _NET_WM_WINDOW_TYPE)
grep -q '_NET_WM_STATE_ABOVE' <<<"$props" || fail "the settings window does not stay on top: $props"
grep -q '_NET_WM_WINDOW_TYPE_UTILITY' <<<"$props" || fail "the settings window is no tool window: $props"
click_game
above "$settings" "$game" || fail "the settings window went under the game window"

# Hidden and shown again, the high-scores window is still kept out of the taskbar.
xdotool key alt+g h
wait_until 60 "Game > High scores did not hide the high-scores window" hidden 'High Scores'
xdotool key alt+g h
wait_until 60 "the high-scores window did not come back" shown_now 'High Scores'
scores=$shown_window
wait_until 60 "shown again, the high-scores window is in the taskbar" out_of_taskbar

echo "e2e: the high-scores window stands on its own; the settings window stays on top"
