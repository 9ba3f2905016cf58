#!/usr/bin/env bash
# Plays the real program in Xvfb the way a player would, with xdotool:
# Space starts a game, keys move the trio, Pause shows the bands, Esc ends
# the game with the stripes, a qualifying score asks for a name and the
# profile beside the program holds it; closing the window during a game
# ends the game, enters the score and ends the program; two copies of the
# program on one profile both keep their scores.
# Usage: play.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals the trio 1 2 5, top first, into an empty well (and 1 3 3 over
# one starting row). The slowest speed: the checks of one trio have its
# whole fall.
seed=1
dealt "$seed" 0 125
game_copy "$seeded_brindlex"
{ settings Speed=1; high_scores Nobody 0; } >"$profile"

start_session
open_game BRINDLEX_TEST_SEED=$seed

# Three rows down before the first step: the trio stands in rows 1 to 3.
xdotool key space Down Down Down
expect_trio 4 "$dealt_trio" "Down moves the trio into the well"
xdotool key Left
expect_trio 3 "$dealt_trio" "Left moves the trio"
column_is() { [ "$(column "$1")" = "$2" ]; }
wait_until 60 "Left leaves its old column blank" column_is 4 .............

xdotool key Pause
expect_well "Pause shows the bands" "$(pause_bands)"
xdotool key Pause

xdotool key Escape
wait_until 60 "no name prompt for a qualifying score" shown_now "You're Winner!"
prompt=$shown_window
# The prompt stands over the well: moved aside, it shows the well whole.
xdotool windowmove "$prompt" 700 0
expect_well "Esc ends the game with the stripes" "$(end_stripes)"
give_keyboard "$prompt"
xdotool key ctrl+a
xdotool type --delay 20 "Tess"
xdotool key Return
expect_profile '^Name1=Tess$' "the profile does not hold the new name"
grep -q '^Score1=3$' "$profile" || fail "the profile does not hold the score 3: $(cat "$profile")"
grep -q '^Name2=Nobody$' "$profile" || fail "the old first place did not move down"

# The settings window, as a player uses it: Options > Settings, one step
# right on the starting height, Tab to "Ok" and Enter. The four keys are
# written, and the next game starts with one full row.
give_keyboard "$window"
xdotool key alt+o
wait_until 60 "Alt+O did not open the Options menu" menu_open "$app_pid"
xdotool key s
wait_until 60 "Options > Settings did not show the settings window" shown_now Settings
give_keyboard "$shown_window"
xdotool key Right Tab Tab Tab Tab Tab Return
expect_profile '^Starting_Height=1$' "OK did not save the starting height"
grep -q '^Level_Change=35$' "$profile" || fail "OK did not write Level_Change"
grep -q '^Speed=1$' "$profile" || fail "OK did not write Speed"
grep -q '^Show_Next=1$' "$profile" || fail "OK did not write Show_Next"
wait_until 60 "OK did not close the settings window" hidden Settings

# Closing the window during a game: the game ends the ordinary way, the
# prompt closes at once with the name that held place 1, the table is saved.
dealt "$seed" 1 133
give_keyboard "$window"
xdotool key space
expect_well "the new starting height fills the bottom row" "$dealt_well"
# The keys act in turn: once the trio's jewels show in column 3, the Down
# presses before the Left have counted.
xdotool key Down Down Left
moved_left() {
    local c3 c4
    c3=$(column 3) c4=$(column 4)
    [[ ${c3:0:12} == *[1-6]* && ${c4:0:12} != *[1-6]* ]]
}
wait_until 60 "Down and Left did not bring the trio into column 3" moved_left
"$send_close" "$window"
status=0
ended "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program did not end by itself after its window was closed (status $status)"
grep -q '^Name2=Tess$' "$profile" || fail "the closing game was not entered: $(cat "$profile")"
grep -q '^Score2=2$' "$profile" || fail "the closing game's score was not saved"

# Two copies of the game on one profile, each with the table it read at
# start: a score the first one saves while the second runs is still there
# after the second one saves its own. Esc is held down as the second game
# ends, as a player does: its repeats must not close the prompt.
open_game BRINDLEX_TEST_SEED=$seed
window_a=$window
open_game BRINDLEX_TEST_SEED=$seed
window_b=$window
play_and_enter() { # window down-presses name
    give_keyboard "$1"
    xdotool key space
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool keydown Escape
    sleep 1.5 # the key's repeats come meanwhile
    xdotool keyup Escape
    wait_until 60 "no name prompt for $3, or a held Esc closed it" shown_now "You're Winner!"
    give_keyboard "$shown_window"
    xdotool type --delay 20 "$3"
    xdotool key Return
    expect_profile "=$3\$" "the profile does not hold $3"
}
play_and_enter "$window_a" 4 Ann
play_and_enter "$window_b" 5 Bob
grep -q '^Name1=Bob$' "$profile" && grep -q '^Score1=5$' "$profile" ||
    fail "the second copy's score is not first: $(cat "$profile")"
grep -q '^Name2=Ann$' "$profile" && grep -q '^Score2=4$' "$profile" ||
    fail "the first copy's score was lost: $(cat "$profile")"
grep -q '^Name3=Tess$' "$profile" || fail "the older scores did not move down: $(cat "$profile")"

echo "e2e: the player's session went as expected"
