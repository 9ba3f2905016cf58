#!/usr/bin/env bash
# An installed game as an ordinary player meets it: started as nobody, with a
# home of its own and no profile yet, from a folder the player cannot write.
# The settings window's OK makes the player's configuration folder and its
# profile; a qualifying score lands there too, and nothing lands beside the
# game.
# Usage: play_as_user.sh GAME SEND-CLOSE BRINDLEX-INI [TOOLS]
#   TOOLS: build/tests/tools.sh, where a build's tests have one; without it
#   (the package's check) only the session's own parts are used.
set -euo pipefail
game_program=$1 ini_tool=$3
if [ -n "${4:-}" ]; then
    tools=$4
else
    tools=$(mktemp)
    echo "send_close=$2" >"$tools"
fi
source "$(dirname "$0")/../lib/xsession.sh"
[ -n "${4:-}" ] || rm -f "$tools"
send_close=$2

home=$work/home
mkdir -m 0700 "$home" "$work/run"
chown nobody:nogroup "$home" "$work/run"
profile=$home/.config/Brindlex/Brindlex.ini

# As nobody, with only the environment a desktop session would give, plus
# the sanitizers' options when the game is built with them.
player=()
player_session() {
    local passed=()
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!name:-}" ] && passed+=("$name=${!name}")
    done
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
        XDG_RUNTIME_DIR="$work/run" DISPLAY="${DISPLAY:-}" QT_QPA_PLATFORM=xcb "${passed[@]}")
}
as_player() {
    player_session
    "${player[@]}" "$@"
}

game_dir=$(dirname "$(readlink -f "$game_program")")
if as_player test -w "$game_dir"; then fail "the player can write $game_dir"; fi

start_session
player_session
game_command=("${player[@]}" "$game_program")
close_game() {
    "$send_close" "$window"
    local status=0
    ended "$app_pid" || status=$?
    [ "$status" = 0 ] || fail "the game did not end by itself with status 0 (status $status)"
}

# The first save: Options > Settings, then OK (Tab to it, Enter).
open_game
xdotool key alt+o
wait_until 60 "Alt+O did not open the Options menu" menu_open "$app_pid"
xdotool key s
wait_until 60 "Options > Settings did not show the settings window" shown_now Settings
give_keyboard "$shown_window"
xdotool key Tab Tab Tab Tab Tab Return
expect_profile '^Level_Change=35$' "OK did not save the settings"
[ "$(stat -c %a "$home/.config/Brindlex")" = 700 ] || fail "the configuration folder is not private"
[ "$(stat -c %U "$profile")" = nobody ] || fail "the profile does not belong to the player"
close_game

# A table of low scores, so that a short game earns the first place.
{
    for n in 1 2 3 4 5 6 7 8 9 10; do
        printf 'HighScores\tName%s\tNobody\nHighScores\tScore%s\t0\nHighScores\tJewels%s\t0\n' \
            "$n" "$n" "$n"
    done
} | as_player "$ini_tool" "$profile" write-batch || fail "brindlex-ini could not write the profile"

open_game
xdotool key space Down Down Down Escape
wait_until 60 "no name prompt for a qualifying score" shown_now "You're Winner!"
give_keyboard "$shown_window"
xdotool key ctrl+a
xdotool type --delay 20 "Tess"
xdotool key Return
expect_profile '^Name1=Tess$' "the name was not saved"
expect_profile '^Name2=Nobody$' "the old first place did not move down"
close_game

[ ! -e "$game_dir/Brindlex.ini" ] || fail "a profile appeared beside the game"
echo "play as a player: the profile is kept in the player's configuration folder"
