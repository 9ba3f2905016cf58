#!/usr/bin/env bash
# Plays the real program natively on Wayland, on a headless sway, the way a
# player would: it starts without a warning under the menu entry's app id;
# Space starts a game; the arrows, Ctrl, Shift and the keypad with Num Lock
# off and on move and rotate the trio (the Up arrow does nothing); an open
# menu holds the game; Esc held as the game ends leaves the name prompt open
# with its name selected; the typed name is saved; Game > Exit ends the
# program.
# Usage: play_wayland.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/wlsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals the trio 1 2 5, three kinds, so that each rotation shows. The
# slowest speed, a step every 1.4 s, gives the checks of one trio its whole
# fall, and a span of 3 s without a change spans two steps.
seed=1 span=3
dealt "$seed" 0 125
trio=$dealt_trio
game_copy "$seeded_brindlex"
{ settings Speed=1; high_scores Nobody 0; } >"$profile"

start_session
open_game BRINDLEX_TEST_SEED=$seed
[ "$window_width" = "$CLIENT_WIDTH" ] && [ "$window_height" -gt "$CLIENT_HEIGHT" ] ||
    fail "the window is $window_width x $window_height, not $CLIENT_WIDTH wide with $CLIENT_HEIGHT under the menu bar"

# Space starts a game; three rows down bring the trio into the well.
keys tap SPCE DOWN DOWN DOWN
expect_trio 4 "$trio" "Space and Down bring the trio into column 4"

# Each key as it acts, Num Lock off (as the keyboard starts) and then on.
act() { # key expected-column expected-trio what
    keys tap "$1"
    expect_trio "$2" "$3" "$4"
    trio=$3
}
act LEFT 3 "$trio" "Left moves the trio left"
act RGHT 4 "$trio" "Right moves the trio right"
# The Up arrow, then a move that shows: had Up rotated the trio, the move
# would show it rotated, as the keys act in turn.
keys tap UP
act LEFT 3 "$trio" "the Up arrow does nothing"
act RGHT 4 "$trio" "Right moves the trio back"
for numlock in off on; do
    act KP4 3 "$trio" "keypad 4 (Num Lock $numlock) moves the trio left"
    act KP6 4 "$trio" "keypad 6 (Num Lock $numlock) moves the trio right"
    act KP8 4 "$(up "$trio")" "keypad 8 (Num Lock $numlock) rotates the trio up"
    act KP5 4 "$(down "$trio")" "keypad 5 (Num Lock $numlock) rotates the trio down"
    keys tap NMLK
done
act LFSH 4 "$(up "$trio")" "Shift rotates the trio up"
act LCTL 4 "$(down "$trio")" "Ctrl rotates the trio down"

# An open menu holds the game: with the Game menu open over two steps, the
# trio stands still in column 6, clear of the menu; closed, it falls on.
act RGHT 5 "$trio" "Right moves the trio"
act RGHT 6 "$trio" "Right moves the trio"
# Alt+G, and the Game menu shows: a popup over columns 1 to 3, which the
# compositor's tree does not list, so it is seen on the screen there.
menu_shows() { [[ $(well | cut -c1-3) == *x* ]]; }
open_game_menu() {
    keys press LALT
    keys tap AC05
    keys release LALT
    wait_until 60 "Alt+G did not open the Game menu" menu_shows
}
open_game_menu
still "$span" "the Game menu is open" 6
held=$(column 6)
keys tap ESC
wait_until 60 "Esc did not close the Game menu" eval '! menu_shows'
keys tap ESC
falls_on() { [ "$(column 6)" != "$held" ]; }
wait_until 60 "the trio did not fall on after the menu closed" falls_on

# Esc held for 1.5 s as the game ends: its repeats do not close the name
# prompt, which opens with the keyboard and the name in it selected, so that
# the name typed takes its place.
keys press ESC
sleep 1.5 # the key's repeats come meanwhile
keys release ESC
prompt=$(wait_view "You're Winner!") || exit 1
read -r _ _ _ _ focused <<<"$prompt"
[ "$focused" = true ] || fail "the name prompt does not have the keyboard"
keys type Tess
keys tap RTRN
expect_profile '^Name1=Tess$' "the profile does not hold the new name"
grep -q '^Name2=Nobody$' "$profile" || fail "the old first place did not move down"

# Game > Exit ends the program, and it said nothing on the way but, as the
# session has no sound server, that it plays without sound.
wait_until 60 "the name prompt did not close" eval '[ -z "$(view "You'"'"'re Winner!")" ]'
open_game_menu
keys type e
status=0
ended "$app_pid" || status=$?
[ "$status" = 0 ] || fail "Game > Exit did not end the program by itself (status $status)"
grep -v '^brindlex: no sound: ' "$work/game.err" >"$work/warnings" || true
[ ! -s "$work/warnings" ] || fail "the program warned: $(cat "$work/game.err")"

echo "e2e: the player's session on Wayland went as expected"
