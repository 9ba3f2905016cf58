#!/usr/bin/env bash
# The menu bar in use holds the game, as a player sees it on the real program
# in Xvfb: the trio stands still while the Game menu is held open over two
# step intervals; after Esc the bar keeps the keyboard with its title
# highlighted, Left goes to the bar and the game stays held until a second
# Esc; a lone Alt holds it the same way until a click in the well; Alt+O
# still opens the Options menu. Each time the trio falls on once the bar is
# left.
# Usage: menu_hold.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals the trio 1 2 5 into an empty well. The slowest speed, a step
# every 1.4 s: the game has no end while the test runs, and a span of 3 s
# without a change spans two steps.
seed=1 span=3
dealt "$seed" 0 125
game_copy "$seeded_brindlex"
{ settings Speed=1; high_scores Best 99999; } >"$profile"
start_session
open_game BRINDLEX_TEST_SEED=$seed

# The menu bar: the window above its client area.
bar() { # file
    local height
    height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
    import -window "$window" -crop "${CLIENT_WIDTH}x$((height - CLIENT_HEIGHT))+0+0" +repage "$work/$1"
}
same() { compare -metric AE "$work/$1" "$work/$2" null: >/dev/null 2>&1; }
bar plain.png

# The trio three rows down in the rightmost column, clear of the menu.
xdotool key space Down Down Down Right Right
expect_trio 6 "$dealt_trio" "Down and Right bring the trio to column 6"
xdotool key alt+g
wait_until 60 "alt+g did not open the Game menu" menu_open "$app_pid"
# The trio's column alone: the menus and the bar are drawn over other parts.
still "$span" "the Game menu is open" 6

# Held: the trio stays over the span, keys or not.
expect_held() { # what
    local before
    before=$(column 6)
    xdotool key Left
    sleep "$span"
    [ "$(column 6)" = "$before" ] || fail "$1: the game went on"
}
# Left: the trio moves on, the menu closed, and the title is plain again.
going() { ! menu_open "$app_pid" && [ "$(column 6)" != "$1" ]; }
expect_going() { # what
    local before
    before=$(column 6)
    wait_until 60 "$1: the trio did not move on" going "$before"
    bar now.png
    same plain.png now.png || fail "$1: the menu bar still shows a highlighted title"
}
highlighted() {
    bar now.png
    ! same plain.png now.png
}

# Esc closes the menu; the bar keeps the keyboard, shows it, and holds the game.
xdotool key Escape
wait_until 60 "Esc did not close the Game menu" eval '! menu_open "$app_pid"'
wait_until 60 "after Esc: no menu title is highlighted" highlighted
expect_held "after Esc, with the bar holding the keyboard"
xdotool key Escape
expect_going "after the second Esc"

# A lone Alt: the same, until a click in the well.
xdotool key alt
wait_until 60 "after a lone Alt: no menu title is highlighted" highlighted
expect_held "after a lone Alt"
xdotool mousemove --window "$window" 100 300 click 1
expect_going "after a click in the well"

# Alt+O still opens the Options menu.
xdotool key alt+o
wait_until 60 "alt+o did not open the Options menu" menu_open "$app_pid"
xdotool key Escape Escape
expect_going "after the Options menu"

echo "e2e: the menu bar in use held the game"
