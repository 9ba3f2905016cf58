#!/usr/bin/env bash
# The system asks the program to end (SIGTERM at a logout or shutdown,
# SIGHUP when its terminal closes): a game that runs ends the ordinary way and
# its score is saved, also with the name prompt up; the program then exits
# with status 0, as when its window is closed.
# Usage: quit_signals.sh BRINDLEX
set -euo pipefail
program=$1

source "$(dirname "$0")/../lib/xsession.sh"

start_xvfb
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE
cp "$program" "$work/brindlex"

# A table every score above 0 enters.
empty_table() {
    {
        echo "[HighScores]"
        for n in 1 2 3 4 5 6 7 8 9 10; do echo "Name$n=Best"; echo "Score$n=0"; echo "Jewels$n=0"; done
    } >"$work/Brindlex.ini"
}
# Waits up to 20 s for the program to end, which must exit with status 0.
expect_clean_exit() { # what
    local status=0
    for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "$1: the program did not end"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" = 0 ] || fail "$1: exit status $status"
}

for signal in TERM HUP; do
    # In the middle of a game: three drops of one row score 3.
    empty_table
    open_game "$work/brindlex"
    xdotool key space
    sleep 0.3
    xdotool key Down Down Down
    sleep 0.3
    kill -"$signal" "$app_pid"
    expect_clean_exit "SIG$signal in a game"
    grep -q '^Score1=3' "$work/Brindlex.ini" || fail "SIG$signal in a game lost the score: $(cat "$work/Brindlex.ini")"

    # With the name prompt up: the entry takes the name it was offered.
    empty_table
    open_game "$work/brindlex"
    xdotool key space
    sleep 0.3
    xdotool key Down Down Escape
    timeout 10 xdotool search --sync --onlyvisible --name "^You're Winner!\$" >/dev/null ||
        fail "no name prompt"
    kill -"$signal" "$app_pid"
    expect_clean_exit "SIG$signal at the prompt"
    grep -q '^Score1=2' "$work/Brindlex.ini" && grep -q '^Name1=Best' "$work/Brindlex.ini" ||
        fail "SIG$signal at the prompt lost the score: $(cat "$work/Brindlex.ini")"
done
echo "e2e: SIGTERM and SIGHUP ended the game the ordinary way and kept its score"
