#!/usr/bin/env bash
# Plays Brindlex.exe under Wine (Xvfb with openbox) the way a player would,
# with xdotool, and reads the screen back:
# - a profile written by the old program (CRLF, a Windows-1252 name) is read
#   at start: a new game starts ten rows high, at the slowest speed, with no
#   preview;
# - a landing sets off a cascade that empties cells of the well;
# - the name prompt offers the old first place's name as text, and OK keeps
#   it as UTF-8 while the old entry moves down byte for byte;
# - the settings window's Ok writes the four keys; the next game starts empty;
# - the trio moves with the arrows and the keypad (Num Lock off and on) and
#   turns with Ctrl, Shift (left and right) and the keypad; Up does nothing;
# - Pause shows the bands, Esc the end stripes and a typed name is saved
#   beside the exe, also when Esc is held down as the game ends;
# - the high-scores window with the keyboard, and an open menu, hold the
#   game; another program taking the keyboard pauses it; the key help shows
#   and closes;
# - a read-only profile gives the error box, the program goes on, and
#   Game > Exit ends it;
# - closing the window or ending the session during a game enters its score;
# - two copies saving one after the other keep both scores.
# Usage: play.sh BRINDLEX.EXE PICTURES-DIR
set -euo pipefail
exe=$1 pictures=$2

source "$(dirname "$0")/../lib/winesession.sh"
work=$wine_work
fail() { wine_fail "$@"; }

# The program keeps its profile beside itself: a folder of its own.
game=$work/game
mkdir "$game"
cp "$exe" "$game/Brindlex.exe"
profile=$game/Brindlex.ini

# As the old program wrote it: CRLF, its names in Windows-1252 ("Zoë").
{
    printf '[Settings]\r\nStarting_Height=10\r\nLevel_Change=35\r\nSpeed=1\r\nShow_Next=0\r\n'
    printf '[HighScores]\r\n'
    printf 'Name1=Zo\xeb\r\nScore1=0\r\nJewels1=0\r\n'
    for n in 2 3 4 5 6 7 8 9 10; do printf 'Name%d=Nobody\r\nScore%d=0\r\nJewels%d=0\r\n' $n $n $n; done
} >"$profile"

# Wine's desktop process draws the windows of every program of a wineserver
# on the display it started with, and the fixture's server started with
# none: this test's programs run under a server of their own, stopped again
# before the display goes. No other Wine test runs meanwhile (RUN_SERIAL).
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; wine_cleanup' EXIT

# The game window of a process, by the process id that Wine gives its X
# windows (xdotool's own search by process may answer with another's).
window_of() { # pid
    local w
    for _ in $(seq 300); do
        for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
            if [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{ print $NF }')" = "$1" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
}
# Starts a copy of the game; sets window (its X window) and the client
# area's place on the screen.
open_game() {
    wine_start "$game/Brindlex.exe"
    game_pid=$wine_pid
    window=$(window_of "$game_pid")
    [ -n "$window" ] || fail "the game window did not appear"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window"
    # Wine's X window holds the menu bar and the client area under it.
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "origin_x=" $NF }
        /Absolute upper-left Y/ { y = $NF } / Height:/ { h = $NF } END { print "origin_y=" y + h - 598 }')"
    sleep 0.3
}
shoot() { # x y width height file
    import -window root -crop "$3x$4+$1+$2" +repage "$5"
}
source "$(dirname "$0")/../lib/trio.sh"

drop() { # n: Down n times
    for _ in $(seq "$1"); do xdotool key Down; done
}
# The whole well at once, column by column (column 1 rows 1 to 13 first):
# a kind (1 to 6), 0 for blank, ? for anything else.
well() {
    shoot "$origin_x" "$origin_y" 276 598 "$work/well.ppm"
    local format='' c r seen kind
    for c in 1 2 3 4 5 6; do
        for r in $(seq 13); do format+="%[pixel:p{$(((c - 1) * 46 + 23)),$(((r - 1) * 46 + 17))}]\n"; done
    done
    while read -r seen; do
        for kind in 0 1 2 3 4 5 6; do [ "$seen" = "${kinds[kind]}" ] && break; done
        [ "$seen" = "${kinds[kind]}" ] && printf '%s' "$kind" || printf '?'
    done < <(convert "$work/well.ppm" -format "$format" info:)
}
at() { # well c r: the kind at (c, r)
    local i=$((($2 - 1) * 13 + $3 - 1))
    echo "${1:i:1}"
}
# Whether the well holds a line of three equal jewels, any way.
has_line() { # well
    local c r k dc dr i cc rr
    for c in 1 2 3 4 5 6; do
        for r in $(seq 13); do
            k=$(at "$1" "$c" "$r")
            [[ $k =~ [1-6] ]] || continue
            for step in "1 0" "0 1" "1 1" "1 -1"; do
                read -r dc dr <<<"$step"
                for i in 1 2; do
                    cc=$((c + i * dc)) rr=$((r + i * dr))
                    ((cc >= 1 && cc <= 6 && rr >= 1 && rr <= 13)) || continue 2
                    [ "$(at "$1" "$cc" "$rr")" = "$k" ] || continue 2
                done
                return 0
            done
        done
    done
    return 1
}
jewels_in() { # well: how many cells show a jewel
    local only=${1//[^1-6]/}
    echo "${#only}"
}
screen_pixel() { # c r
    shoot "$((origin_x + ($1 - 1) * 46 + 23))" "$((origin_y + ($2 - 1) * 46 + 17))" 1 1 "$work/pixel.ppm"
    convert "$work/pixel.ppm" -format '%[pixel:p{0,0}]' info:
}
expect_cell() { # c r kind what
    local seen
    for _ in $(seq 20); do
        seen=$(screen_pixel "$1" "$2")
        [ "$seen" = "${kinds[$3]}" ] && return 0
        sleep 0.1
    done
    fail "$4: cell $1,$2 shows $seen, not kind $3 (${kinds[$3]})"
}
visible() { # title: how many windows of that title show
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
wait_for() { # what command...: up to 10 s for the command to succeed
    local what=$1
    shift
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    fail "$what"
}
shows() { [ "$(visible "$1")" -ge "${2:-1}" ]; }
gone() { [ "$(visible "$1")" -lt "${2:-1}" ]; }
# A line of the profile, whatever its end; names are bytes.
holds() { LC_ALL=C grep -qa "^$1"$'\r\\?$' "$profile"; }
# Some place holds the name (with the score, when one is given).
entry() { # name [score]
    local n
    for n in $(seq 10); do
        holds "Name$n=$1" && { [ -z "${2:-}" ] || holds "Score$n=$2"; } && return 0
    done
    return 1
}
first_name() { LC_ALL=C sed -n 's/^Name1=\(.*\)\r\?$/\1/p' "$profile"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
prompt_up() { timeout 10 xdotool search --sync --onlyvisible --name "You're Winner!" | head -n 1; }

open_game

# The old profile's settings are in effect: ten rows of jewels, the three at
# the top empty, and no preview. A well without a line of three is given
# back (Esc; a score of 0 earns no place) until one has one, for the
# landing's cascade to take.
white=$(convert xc:white -format '%[pixel:p{0,0}]' info:)
well_in_view
found=''
for _ in 1 2 3 4 5; do
    xdotool key space
    sleep 0.3
    now=$(well)
    for c in 1 2 3 4 5 6; do
        cells=${now:$(((c - 1) * 13)):13}
        [[ $cells =~ ^000[1-6]{10}$ ]] || fail "Starting_Height=10 from the old profile: column $c shows $cells"
    done
    for place in 0 1 2; do
        seen=$(shoot "$((origin_x + 285 + 23))" "$((origin_y + 250 + place * 46 + 17))" 1 1 "$work/p.ppm"
            convert "$work/p.ppm" -format '%[pixel:p{0,0}]' info:)
        [ "$seen" = "$white" ] || fail "Show_Next=0 from the old profile: the preview shows $seen"
    done
    if has_line "$now"; then found=$now; break; fi
    xdotool key Escape
    sleep 0.5
done
[ -n "$found" ] || fail "five new wells in a row held no line of three"

# Three rows down the trio rests on the tenth row, lands at the next step,
# and the cascade takes the lines: fewer jewels than the 63 landed.
drop 3
for _ in $(seq 50); do
    after=$(well)
    [[ $after != *'?'* ]] && (($(jewels_in "$after") < 63)) && (($(jewels_in "$after") > 0)) && break
    sleep 0.1
done
(($(jewels_in "$after") < 63)) || fail "no cascade after the landing: the well shows $after"

# The game ends with Esc; the prompt offers the old first place's name, read
# as Windows-1252, and OK keeps it, now as UTF-8; the old entry moves down as
# it was.
sleep 0.5
xdotool key Escape
prompt=$(prompt_up)
[ -n "$prompt" ] || fail "no name prompt for the cascade's score"
xdotool windowfocus --sync "$prompt"
xdotool key Return
wait_for "the prompt's name was not saved as UTF-8: $(cat -A "$profile")" holds $'Name1=Zo\xc3\xab'
holds $'Name2=Zo\xeb' || fail "the old first place did not move down byte for byte: $(cat -A "$profile")"

# Options > Settings: the starting height down to 0, Tab to Ok, Enter: all
# four keys are written.
xdotool windowfocus --sync "$window"
xdotool key alt+o
sleep 0.3
xdotool key s
settings=$(timeout 10 xdotool search --sync --onlyvisible --name '^Settings$' | head -n 1)
[ -n "$settings" ] || fail "Options > Settings did not show the settings window"
xdotool windowfocus --sync "$settings"
xdotool key Home
xdotool key Tab Tab Tab Tab Tab Return
wait_for "Ok did not save the starting height: $(cat -A "$profile")" holds Starting_Height=0
for key in Level_Change=35 Speed=1 Show_Next=0; do
    holds "$key" || fail "Ok did not write $key: $(cat -A "$profile")"
done
wait_for "Ok did not close the settings window" gone Settings

# An empty well now, and the keys: arrows, Ctrl and Shift on both sides, the
# keypad with Num Lock off and on. Up does nothing.
xdotool windowfocus --sync "$window"
xdotool key space
first_trio drop

# The high-scores window with the keyboard holds the game: the trio stands
# still past two steps, and goes on once the game window has it again.
xdotool key alt+g
sleep 0.3
xdotool key h
wait_for "Game > High scores did not show the high-scores window" shows 'High Scores'
scores=$(xdotool search --onlyvisible --name '^High Scores$' | head -n 1)
xdotool windowfocus --sync "$scores"
held=$(column 4)
sleep 3
[ "$(column 4)" = "$held" ] || fail "the trio fell while the high-scores window had the keyboard"
xdotool key Escape
wait_for "Esc did not close the high-scores window" gone 'High Scores'
xdotool windowfocus --sync "$window"
wait_for "the trio did not go on after the high-scores window" eval '[ "$(column 4)" != "$held" ]'
# So does an open menu: Windows' own modal loop runs until it closes.
xdotool key alt+g
held=$(column 4)
sleep 3
[ "$(column 4)" = "$held" ] || fail "the trio fell while the Game menu was open"
xdotool key Escape Escape
wait_for "the trio did not go on after the menu closed" eval '[ "$(column 4)" != "$held" ]'
trio=$(trio_in 4)
[ -n "$trio" ] || fail "the trio is not whole in column 4: $(column 4)"
keypad2=88 keypad4=83 keypad5=84 keypad6=85 keypad8=80 numlock=77 up=111
right_ctrl=105 right_shift=62
act() { # key expected-column expected-trio what
    xdotool key "$1"
    expect_trio "$2" "$3" "$4"
    trio=$3
}
act Left 3 "$trio" "Left moves the trio"
act Right 4 "$trio" "Right moves the trio back"
act Control_L 4 "$(down "$trio")" "Ctrl rotates the trio down"
act Shift_L 4 "$(up "$trio")" "Shift rotates the trio up"
act "$right_ctrl" 4 "$(down "$trio")" "the right Ctrl rotates the trio down"
act "$right_shift" 4 "$(up "$trio")" "the right Shift rotates the trio up"
xdotool key "$up"
sleep 0.3
expect_trio 4 "$trio" "the Up arrow does nothing"
for state in off on; do
    act "$keypad4" 3 "$trio" "keypad 4 (Num Lock $state) moves the trio left"
    act "$keypad6" 4 "$trio" "keypad 6 (Num Lock $state) moves the trio right"
    act "$keypad8" 4 "$(up "$trio")" "keypad 8 (Num Lock $state) rotates the trio up"
    act "$keypad5" 4 "$(down "$trio")" "keypad 5 (Num Lock $state) rotates the trio down"
    before=$(column 4)
    xdotool key "$keypad2"
    for _ in $(seq 10); do [ "$(column 4)" != "$before" ] && break; sleep 0.1; done
    [ "$(column 4)" != "$before" ] || fail "keypad 2 (Num Lock $state) does not drop the trio"
    xdotool key "$numlock"
done

# Pause: one kind a row, hiding the position; Pause again goes on.
xdotool key Pause
expect_cell 1 1 2 "the pause bands: row 1"
expect_cell 6 7 2 "the pause bands: row 7"
expect_cell 2 6 1 "the pause bands: row 6"
expect_cell 3 13 2 "the pause bands: row 13"
xdotool key Pause

# The player leaves for another program: the game pauses, and stays paused
# after the return until Pause.
wine_start notepad.exe
notepad_pid=$wine_pid
notepad=$(timeout 30 xdotool search --sync --onlyvisible --name 'Notepad' | head -n 1)
[ -n "$notepad" ] || fail "Notepad did not start"
# Beside the game window, not over it.
xdotool windowsize "$notepad" 250 150
xdotool windowmove "$notepad" "$((origin_x + 380))" "$origin_y"
xdotool windowactivate --sync "$notepad" 2>/dev/null || true
expect_cell 1 1 2 "another program active pauses the game: row 1"
expect_cell 2 6 1 "another program active pauses the game: row 6"
wine_stop "$notepad_pid" 0 || true
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool windowfocus --sync "$window"
sleep 0.5
expect_cell 1 1 2 "the game stays paused after the return"
xdotool key Pause

# The key help, during the game.
xdotool key alt+o
sleep 0.3
xdotool key k
wait_for "Options > Keys did not show the key help" shows Brindlex 2
import -window root "$work/keys.png"
xdotool key Return
wait_for "Enter did not close the key help" gone Brindlex 2

# Esc held down as the game ends: the stripes, and its repeats do not close
# the prompt. A typed name takes place 1.
xdotool windowfocus --sync "$window"
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
prompt=$(prompt_up)
[ -n "$prompt" ] || fail "no name prompt, or the held Esc closed it"
expect_cell 1 1 3 "the end stripes: row 1"
expect_cell 2 1 4 "the end stripes"
expect_cell 1 2 4 "the end stripes: row 2"
xdotool windowfocus --sync "$prompt"
xdotool key ctrl+a
xdotool type --delay 20 Tess
xdotool key Return
wait_for "the typed name was not saved: $(cat -A "$profile")" entry Tess
entry $'Zo\xc3\xab' || fail "the name of the first game was lost: $(cat -A "$profile")"

# Closing the window during a game ends the game the ordinary way: its score
# goes in under the name that held place 1, and the program ends.
first=$(first_name)
xdotool windowfocus --sync "$window"
xdotool key space
sleep 0.3
drop 5
xdotool key alt+F4
wait_for "the program did not end after its window was closed" ended "$game_pid"
wine_stop "$game_pid" || true
entry "$first" 5 || fail "the closing game was not entered as $first: $(cat -A "$profile")"

# The session ending (a logout, a shutdown) during a game: the same.
open_game
xdotool key space
sleep 0.3
drop 6
wine wineboot --end-session >/dev/null 2>&1
wait_for "the program did not end with the session" ended "$game_pid"
wine_stop "$game_pid" || true
entry "$(first_name)" 6 || fail "the game the session ended was not entered: $(cat -A "$profile")"

# A read-only profile: the error box names the file, OK goes on; Game > Exit
# tells once more that the score is lost, and ends the program.
chmod a-w "$profile"
open_game
xdotool key space
sleep 0.3
drop 7
xdotool key Escape
prompt=$(prompt_up)
[ -n "$prompt" ] || fail "no name prompt on the read-only profile"
xdotool windowfocus --sync "$prompt"
xdotool key Return
wait_for "no error box for the read-only profile" shows Brindlex 2
import -window root "$work/error.png"
xdotool key Return
wait_for "OK did not close the error box" gone Brindlex 2
kill -0 "$game_pid" || fail "the program ended after the error box"
xdotool windowfocus --sync "$window"
xdotool key alt+g
sleep 0.3
xdotool key e
wait_for "no error box for the score lost at exit" shows Brindlex 2
xdotool key Return
wait_for "Game > Exit did not end the program" ended "$game_pid"
wine_stop "$game_pid" || true
chmod u+w "$profile"

# Two copies of the game on one profile, each with the table it read at
# start: a score the first one saves while the second runs is still there
# after the second one saves its own.
open_game
window_a=$window pid_a=$game_pid
open_game
window_b=$window pid_b=$game_pid
play_and_enter() { # window down-presses name
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool windowfocus --sync "$1"
    xdotool key space
    sleep 0.3
    drop "$2"
    xdotool key Escape
    local prompt
    prompt=$(prompt_up)
    [ -n "$prompt" ] || fail "no name prompt for $3"
    xdotool windowfocus --sync "$prompt"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
    xdotool key Return
    wait_for "the profile does not hold $3: $(cat -A "$profile")" entry "$3" "$2"
}
play_and_enter "$window_a" 8 Ann
play_and_enter "$window_b" 9 Bob
entry Ann 8 || fail "the first copy's score was lost: $(cat -A "$profile")"
for copy in "$window_a" "$window_b"; do
    xdotool windowactivate --sync "$copy" 2>/dev/null || true
    xdotool windowfocus --sync "$copy"
    xdotool key alt+F4
done
wait_for "the two copies did not end" ended "$pid_a"
wait_for "the two copies did not end" ended "$pid_b"
wine_stop "$pid_a" || true
wine_stop "$pid_b" || true

echo "e2e: the player's session on Windows went as expected"
