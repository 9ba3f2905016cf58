#!/usr/bin/env bash
# The real program on Xvfb under LANG=de_DE.UTF-8, as on a German desktop: the
# menus answer their German access letters (Alt+S, N: "Neues Spiel"), the
# name prompt keeps its English joke of a caption and asks in German with
# "Niemand" pre-filled, and the profile keeps the same keys and values as in
# English: confirming "Niemand" stores "Nobody", a typed name is stored as
# typed.
# Usage: german.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"

# The German locale of the C library as a German desktop has it generated;
# compiled here into the scratch folder, so that no system locale is needed.
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.log" ||
    fail "localedef: $(cat "$work/localedef.log")"
unset LANGUAGE LC_ALL LC_MESSAGES
export LOCPATH=$work/locale
export LANG=de_DE.UTF-8

game_copy "$brindlex"
high_scores Nobody 0 >"$profile"
start_session
# The German keyboard, as on a German desktop: "ü" has a key of its own.
# Otherwise xdotool lends a spare key the letter as it types it, and a loaded
# program may read the key before its new meaning, and drop the letter.
setxkbmap de || fail "setxkbmap could not set the German keyboard"
open_game

menu_closed() { ! menu_open "$app_pid"; }
menu() { # title-letter item-letter
    give_keyboard "$window"
    xdotool key "alt+$1"
    wait_until 60 "Alt+${1^^} did not open a menu" menu_open "$app_pid"
    xdotool key "$2"
    wait_until 60 "${2^^} did not close the menu" menu_closed
}
# Plays a game from the German menu to the name prompt, with the points of
# the given Down presses.
play_to_prompt() { # down-presses
    menu s n
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Escape
    wait_until 60 "no German name prompt after Spiel > Neues Spiel and Esc" shown_now "You're Winner!"
    give_keyboard "$shown_window"
}

play_to_prompt 3
xdotool key Return
expect_profile '^Score1=3$' "the score of the first game was not saved"
expect_profile '^Name1=Nobody$' "the name offered was not saved as Nobody"

play_to_prompt 4
xdotool key ctrl+a
xdotool type --delay 20 "Jürgen"
xdotool key Return
expect_profile '^Name1=Jürgen$' "the typed name was not saved"
expect_profile '^Score1=4$' "the score of the second game was not saved"
expect_profile '^Name2=Nobody$' "the first game's place did not move down"
expect_profile '^Score2=3$' "the first game's score did not move down"
grep -q '^\[HighScores\]$' "$profile" || fail "the section is not HighScores: $(cat "$profile")"

give_keyboard "$window"
xdotool key alt+o
wait_until 60 "Alt+O did not open a menu" menu_open "$app_pid"
xdotool key e
wait_until 60 "Optionen > Einstellungen did not show the settings window in German" shown_now Einstellungen

if grep -iE 'locale|encoding|utf-8' "$work/game.err"; then
    fail "the program warned about the locale"
fi
echo "german: German menus and prompt, the profile as in English"
