#!/usr/bin/env bash
# The system asks the program to end (SIGTERM at a logout or shutdown,
# SIGHUP when its terminal closes): a game that runs ends the ordinary way and
# its score is saved, also with the name prompt up; the program then exits
# with status 0, as when its window is closed.
# Usage: quit_signals.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

game_copy "$brindlex"
start_session

# A table every score above 0 enters; the slowest speed, so that no trio
# lands while the test plays.
empty_table() {
    { settings Speed=1; high_scores Best 0; } >"$profile"
}
# The program must end by itself, with status 0.
expect_clean_exit() { # what
    local status=0
    ended "$app_pid" || status=$?
    [ "$status" = 0 ] || fail "$1: the program did not end by itself with status 0 (status $status)"
}
# The keys act in turn: once the trio shows in column 3, the Down presses
# before the Left have counted.
moved_left() { [[ $(column 3) == *[1-6]* && $(column 4) != *[1-6]* ]]; }

for signal in TERM HUP; do
    # In the middle of a game: three drops of one row score 3.
    empty_table
    open_game
    xdotool key space Down Down Down Left
    wait_until 60 "the trio did not come into the well and move left" moved_left
    kill -"$signal" "$app_pid"
    expect_clean_exit "SIG$signal in a game"
    grep -q '^Score1=3' "$profile" || fail "SIG$signal in a game lost the score: $(cat "$profile")"

    # With the name prompt up: the entry takes the name it was offered.
    empty_table
    open_game
    xdotool key space Down Down Escape
    wait_until 60 "no name prompt" shown_now "You're Winner!"
    kill -"$signal" "$app_pid"
    expect_clean_exit "SIG$signal at the prompt"
    grep -q '^Score1=2' "$profile" && grep -q '^Name1=Best' "$profile" ||
        fail "SIG$signal at the prompt lost the score: $(cat "$profile")"
done
echo "e2e: SIGTERM and SIGHUP ended the game the ordinary way and kept its score"
