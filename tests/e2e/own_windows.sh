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
# Usage: own_windows.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# The profile's speed stays the default (a step every 500 ms): the test
# checks that a cancelled speed is not saved.
game_copy "$brindlex"
high_scores Best 99999 >"$profile"
start_session openbox
open_game
game=$window
# Openbox puts the settings and high-scores windows at the top left, over
# the left of the well: the game window moves clear of them.
xdotool windowmove "$game" 500 60
clear_of_them() { [ "$(xwininfo -id "$game" | sed -n 's/^ *Absolute upper-left X: *//p')" -ge 500 ]; }
wait_until 60 "the game window did not move" clear_of_them

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
is_active() { [ "$(active_title)" = "$1" ]; }
menu_closed() { ! menu_open "$app_pid"; }
# The falling trio shows in column 4, where it enters.
trio_shows() { [[ $(column 4) == *[1-6]* ]]; }
# Space starts a game whose trio falls into sight; Esc ends it.
expect_game_falls() { # what
    xdotool key space
    wait_until 60 "$1: the trio did not fall into the well" trio_shows
    menu_open "$app_pid" && fail "$1: Space opened a menu"
    xdotool key Escape
    expect_well "$1: Esc did not end the game" "$(end_stripes)"
}
settings_by_menu() { # from which window's keyboard
    xdotool key alt+o
    wait_until 60 "Alt+O did not open the Options menu from $1" menu_open "$app_pid"
    xdotool key s
}

# The Options menu opened from the settings window closes it.
settings_by_menu "the game window"
wait_until 60 "Options > Settings showed no window" is_active Settings
settings_by_menu "the settings window"
wait_until 60 "Options > Settings from the settings window did not hide it" hidden Settings
wait_until 60 "the game window did not become active" is_active Brindlex
expect_game_falls "after the Options menu closed the settings window"

# Alt+O, Esc, Esc in the settings window: the first Esc closes the menu, the
# second cancels the window.
settings_by_menu "the game window"
wait_until 60 "Options > Settings showed no window" is_active Settings
xdotool key alt+o
wait_until 60 "Alt+O did not open the Options menu from the settings window" menu_open "$app_pid"
xdotool key Escape
wait_until 60 "Esc did not close the Options menu" menu_closed
xdotool key Escape
wait_until 60 "Esc, Esc did not cancel the settings window" hidden Settings
wait_until 60 "the game window did not become active" is_active Brindlex
expect_game_falls "after Alt+O, Esc, Esc in the settings window"

# During a game, each window with the keyboard holds it: three steps' time
# and no change; once the game window is active again, the trio falls on.
for title in Settings 'High Scores'; do
    xdotool key space
    wait_until 60 "the trio did not fall into the well" trio_shows
    if [ "$title" = Settings ]; then xdotool key alt+o s; else xdotool key alt+g h; fi
    wait_until 60 "$title did not become the active window" is_active "$title"
    still 1.5 "the game went on while $title had the keyboard" 4
    held=$(column 4)
    xdotool mousemove --window "$game" 100 300 click 1
    wait_until 60 "the game window did not become active" is_active Brindlex
    moved() { [ "$(column 4)" != "$held" ]; }
    wait_until 60 "the game did not go on once the game window was active" moved
    xdotool key Escape
    expect_well "Esc did not end the game" "$(end_stripes)"
    # Esc closes the window again.
    give_keyboard "$(shown "$title")"
    xdotool key Escape
    wait_until 60 "Esc did not close $title" hidden "$title"
done

# Esc cancels: a moved bar shows the setting in effect again. The speed's
# value stands right of its bar; the rest of the window differs with where
# the keyboard was.
speed_value() { # file
    import -window "$settings" -crop 22x30+324+64 +repage "$work/$1"
}
differs() { ! compare -metric AE "$work/$1" "$work/$2" null: >/dev/null 2>&1; }
settings_by_menu "the game window"
wait_until 60 "Options > Settings showed no window" is_active Settings
settings=$(shown Settings)
speed_value before.png
xdotool mousemove --window "$settings" 200 84 click 1 # the speed bar's track: one step down
bar_moved() { speed_value moved.png && differs before.png moved.png; }
wait_until 60 "a click on the speed bar's track did not change the speed shown" bar_moved
xdotool key Escape
wait_until 60 "Esc did not cancel the settings window" hidden Settings
settings_by_menu "the game window"
wait_until 60 "Options > Settings showed no window" is_active Settings
settings=$(shown Settings)
as_before() { speed_value again.png && ! differs before.png again.png; }
wait_until 60 "the cancelled setting still shows" as_before
grep -q 'Speed' "$profile" && fail "a cancelled setting was saved"

echo "e2e: the game's own windows and the menu bar passed the keyboard on as a player expects"
