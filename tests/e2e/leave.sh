#!/usr/bin/env bash
# A game waits for a player who leaves it, on the real program in Xvfb under a
# window manager (openbox): another program's window taking the keyboard
# pauses it, and it stays paused after the return until Pause; minimising
# pauses it; the game's own settings window does not pause it, only holds it
# while it has the keyboard.
# Usage: leave.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals the trio 1 2 5. The slowest speed, a step every 1.4 s: a span
# of 3 s without a change spans two steps.
seed=1 span=3
dealt "$seed" 0 125
game_copy "$seeded_brindlex"
{ settings Speed=1; high_scores Best 99999; } >"$profile"
start_session openbox
open_game BRINDLEX_TEST_SEED=$seed
game=$window
bands=$(pause_bands)

# Three rows down: the trio stands in the well, where a step would show.
xdotool key space Down Down Down
expect_trio 4 "$dealt_trio" "Space and Down bring the trio into the well"

# The game's own settings window takes the keyboard: the game is held there,
# without the pause picture.
xdotool key alt+o s
wait_until 60 "the settings window did not open" shown_now Settings
wait_until 60 "the settings window did not take the keyboard" has_keyboard "$shown_window"
still "$span" "the trio fell on while the settings window had the keyboard"
well_is "$bands" && fail "the settings window paused the game"
# Esc cancels it, so that it covers no part of the well from here on.
xdotool key Escape
wait_until 60 "Esc did not close the settings window" hidden Settings
give_keyboard "$game"

# Another program takes the keyboard: the game pauses, and waits.
xmessage -name other -geometry +0+0 "Another program" &
keep $!
other_shown() { other=$(xdotool search --onlyvisible --classname '^other$' 2>/dev/null | head -n 1) && [ -n "$other" ]; }
wait_until 60 "the other program's window did not show" other_shown
give_keyboard "$other"
expect_well "the game did not pause when another program became active" "$bands"
still 1 "the well changed while the player was away"

# Back at the game it stays paused, until Pause.
give_keyboard "$game"
still 1.5 "the game resumed by itself when the player came back"
well_is "$bands" || fail "the game resumed by itself when the player came back"
xdotool key Pause
wait_until 60 "Pause did not resume the game" eval '! well_is "$bands"'

# Minimised, it pauses too.
xdotool windowminimize --sync "$game"
give_keyboard "$game"
expect_well "the game did not pause when minimised" "$bands"

xdotool key Pause Escape
echo "e2e: the game waited for the player who left it"
