#!/usr/bin/env bash
# The keypad on X11, as the Wayland session tests it: on the real program in
# Xvfb, keypad 4 and 6 move the trio and keypad 8 and 5 rotate it, with Num
# Lock off (as the server starts) and on; the Up arrow does nothing. The keys
# go by keycode: xdotool given a keypad keysym presses Num Lock itself to
# reach it, and leaves it as it likes.
# Usage: keypad_x11.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals the trio 1 2 5, three kinds, so that each rotation shows. The
# slowest speed gives the checks the trio's whole fall.
seed=1
dealt "$seed" 0 125
trio=$dealt_trio
game_copy "$seeded_brindlex"
{ settings Speed=1; high_scores Best 99999; } >"$profile"
start_session
open_game BRINDLEX_TEST_SEED=$seed

# Three rows down bring the trio into the well.
xdotool key space Down Down Down
expect_trio 4 "$trio" "Space and Down bring the trio into column 4"

keypad4=83 keypad5=84 keypad6=85 keypad8=80 up=111 numlock=77
act() { # keycode expected-column expected-trio what
    xdotool key "$1"
    expect_trio "$2" "$3" "$4"
    trio=$3
}
# The Up arrow, then a move that shows: had Up rotated the trio, the move
# would show it rotated, as the keys act in turn.
xdotool key "$up"
act "$keypad4" 3 "$trio" "the Up arrow does nothing"
act "$keypad6" 4 "$trio" "keypad 6 moves the trio back"
for state in off on; do
    act "$keypad4" 3 "$trio" "keypad 4 (Num Lock $state) moves the trio left"
    act "$keypad6" 4 "$trio" "keypad 6 (Num Lock $state) moves the trio right"
    act "$keypad8" 4 "$(up "$trio")" "keypad 8 (Num Lock $state) rotates the trio up"
    act "$keypad5" 4 "$(down "$trio")" "keypad 5 (Num Lock $state) rotates the trio down"
    xdotool key "$numlock"
done

echo "e2e: the keypad played with Num Lock off and on"
