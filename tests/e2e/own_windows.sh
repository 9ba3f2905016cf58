#!/usr/bin/env bash
# The game's own windows and the menu bar, under a real window manager
# (openbox on Xvfb), as a player goes between them with the keyboard:
# - the Options menu opened from the settings window (Alt+O there) closes it
#   with S, and Space then starts a game whose trio falls: the bar has not
#   kept the keyboard;
# - Alt+O, Esc, Esc in the settings window (the menu closes, the window is
#   cancelled): Space starts a game rather than opening a menu;
# - during a game the settings or high-scores window with the keyboard holds
#   the game until the game window is active again;
# - Esc cancels the settings window (a moved bar shows the setting in effect
#   again) and closes the high-scores window.
# Usage: own_windows.sh BRINDLEX PICTURES-DIR
set -euo pipefail
program=$1 pictures=$2

source "$(dirname "$0")/../lib/xsession.sh"

game_without_prompt "$program"
start_xvfb
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE
mkdir "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home openbox --sm-disable 2>"$work/openbox.err" &
app_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q '#' || fail "openbox did not start: $(cat "$work/openbox.err")"
wm_pid=$app_pid

open_game "$work/brindlex"
game_pid=$app_pid
app_pid="$wm_pid $app_pid"
game=$window

shoot() { # file: the client area
    import -window root -crop "362x598+$origin_x+$origin_y" +repage "$work/$1"
}
same() { compare -metric AE "$work/$1" "$work/$2" null: >/dev/null 2>&1; }
windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
wait_for() { # what command...: waits up to 10 s for the command to succeed
    local what=$1
    shift
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    fail "$what"
}
is_active() { [ "$(active_title)" = "$1" ]; }
is_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
is_hidden() { ! is_shown "$1"; }
# A menu is a window of its own beside the game's titled windows.
menu_open() {
    local titled=1
    is_shown Settings && titled=$((titled + 1))
    is_shown 'High Scores' && titled=$((titled + 1))
    [ "$(windows)" -gt "$titled" ]
}
blank=$(convert "$pictures/blank.bmp" -format '%[pixel:p{23,17}]' info:)
# Whether the falling trio shows in column 4 (it enters there).
trio_shows() {
    shoot now.png
    for row in 1 2 3 4 5 6; do
        [ "$(convert "$work/now.png" -format "%[pixel:p{$((3 * 46 + 23)),$(((row - 1) * 46 + 17))}]" info:)" != "$blank" ] &&
            return 0
    done
    return 1
}
# Space starts a game whose trio falls into sight; Esc ends it.
expect_game_falls() { # what
    xdotool key space
    wait_for "$1: the trio did not fall into the well" trio_shows
    menu_open && fail "$1: Space opened a menu"
    xdotool key Escape
    sleep 0.5
}
settings_by_menu() { # from which window's keyboard
    xdotool key alt+o
    wait_for "Alt+O did not open the Options menu from $1" menu_open
    xdotool key s
}

# The Options menu opened from the settings window closes it.
settings_by_menu "the game window"
wait_for "Options > Settings showed no window" is_active Settings
settings_by_menu "the settings window"
wait_for "Options > Settings from the settings window did not hide it" is_hidden Settings
wait_for "the game window did not become active" is_active Brindlex
expect_game_falls "after the Options menu closed the settings window"

# Alt+O, Esc, Esc in the settings window: the first Esc closes the menu, the
# second cancels the window.
settings_by_menu "the game window"
wait_for "Options > Settings showed no window" is_active Settings
xdotool key alt+o
wait_for "Alt+O did not open the Options menu from the settings window" menu_open
xdotool key Escape
sleep 0.3
xdotool key Escape
wait_for "Esc, Esc did not cancel the settings window" is_hidden Settings
wait_for "the game window did not become active" is_active Brindlex
expect_game_falls "after Alt+O, Esc, Esc in the settings window"

# During a game, each window with the keyboard holds it.
for title in Settings 'High Scores'; do
    xdotool key space
    wait_for "the trio did not fall into the well" trio_shows
    if [ "$title" = Settings ]; then xdotool key alt+o s; else xdotool key alt+g h; fi
    wait_for "$title did not become the active window" is_active "$title"
    sleep 0.3
    shoot held-a.png
    sleep 1.5 # three steps at the default speed
    shoot held-b.png
    same held-a.png held-b.png || fail "the game went on while $title had the keyboard"
    xdotool mousemove --window "$game" 100 300 click 1
    wait_for "the game window did not become active" is_active Brindlex
    moved() { shoot held-c.png; ! same held-b.png held-c.png; }
    wait_for "the game did not go on once the game window was active" moved
    xdotool key Escape
    sleep 0.5
    # Esc closes the window again.
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)"
    xdotool key Escape
    wait_for "Esc did not close $title" is_hidden "$title"
done

# Esc cancels: a moved bar shows the setting in effect again.
settings_by_menu "the game window"
wait_for "Options > Settings showed no window" is_active Settings
settings=$(xdotool search --onlyvisible --name '^Settings$' | head -n 1)
xdotool mousemove --window "$settings" 200 84 click 1 # the speed bar's track: one step down
sleep 0.3
import -window "$settings" "$work/moved.png"
xdotool key Escape
wait_for "Esc did not cancel the settings window" is_hidden Settings
settings_by_menu "the game window"
wait_for "Options > Settings showed no window" is_active Settings
settings=$(xdotool search --onlyvisible --name '^Settings$' | head -n 1)
import -window "$settings" "$work/again.png"
same moved.png again.png && fail "the cancelled setting still shows"
grep -q 'Speed' "$work/Brindlex.ini" && fail "a cancelled setting was saved"

echo "e2e: the game's own windows and the menu bar passed the keyboard on as a player expects"
