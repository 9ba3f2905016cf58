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
# Every game is dealt from one seed (Brindlex-seeded.exe), and each step
# waits for what it checks: a slow machine makes the test slower, not red.
# Usage: play.sh TOOLS BRINDLEX-SEEDED.EXE
#   TOOLS: tools.sh of a Linux build, whose read-well reads the screen and
#   whose deal tells what the seed deals (the core deals alike on both).
set -euo pipefail
tools=$1 exe=$2
if [ ! -r "$tools" ]; then
    echo "FAIL: $tools is missing: the Wine tests read the screen with a Linux build's tools (scripts/setup makes build/)" >&2
    exit 1
fi
source "$(dirname "$0")/../lib/winesession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# Seed 1 deals, ten rows high, a well that already holds lines of three
# (the landing's cascade takes them), and into an empty well the trio 1 2 5,
# top first, which shows each turn.
seed=1
dealt "$seed" 0 125
trio=$dealt_trio
dealt "$seed" 10 564
game_copy "$exe"

# As the old program wrote it: CRLF, its names in Windows-1252 ("Zoë").
{
    printf '[Settings]\r\nStarting_Height=10\r\nLevel_Change=35\r\nSpeed=1\r\nShow_Next=0\r\n'
    printf '[HighScores]\r\n'
    printf 'Name1=Zo\xeb\r\nScore1=0\r\nJewels1=0\r\n'
    for n in 2 3 4 5 6 7 8 9 10; do printf 'Name%d=Nobody\r\nScore%d=0\r\nJewels%d=0\r\n' $n $n $n; done
} >"$profile"

start_session

drop() { # n: Down n times
    for _ in $(seq "$1"); do xdotool key Down; done
}
# A box of the game's own title over the game window: the key help, an
# error box. Sets box to its window.
box_shown() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
        [ "$w" = "$window" ] || { box=$w; return 0; }
    done
    return 1
}
box_gone() { ! box_shown; }
# Enter in the box, once it shows and has the keyboard (a loaded machine may
# show it well before it takes the keyboard); then it closes.
close_box() { # what-shows what-closes
    wait_until 60 "$1" box_shown
    give_keyboard "$box"
    xdotool key Return
    wait_until 60 "$2" box_gone
}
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
gone_process() { ! alive "$1"; }
prompt_up() {
    wait_until 60 "$1" shown_now "You're Winner!"
    prompt=$shown_window
}
menu_closed() { ! menu_open "$app_pid"; }
open_menu() { # key what
    give_keyboard "$window"
    xdotool key "alt+$1"
    wait_until 60 "$2: Alt+${1^^} did not open its menu" menu_open "$app_pid"
}
# Waits for the profile to show something; says what it holds if it never does.
wait_profile() { # what command...
    local what=$1
    shift
    within 60 "$@" || fail "$what (waited 60 s): $(cat -A "$profile")"
}
# Left as a mark after other keys: the keys act in turn, so once the trio
# shows in column 3 the game has taken every key before it.
mark_left() {
    xdotool key Left
    wait_until 60 "the keys before Left were not taken" moved_left
}
moved_left() { [[ $(column 3) == *[1-6]* && $(column 4) != *[1-6]* ]]; }
column_is_not() { [ "$(column "$1")" != "$2" ]; }

open_game BRINDLEX_TEST_SEED=$seed

# The old profile's settings are in effect: ten rows of jewels under three
# empty ones, and no preview.
xdotool key space
expect_well "Starting_Height=10 from the old profile" "$dealt_well"
next_is "..." || fail "Show_Next=0 from the old profile: the preview shows $(read_well | sed -n 's/^next //p')"

# Three rows down the trio rests on the tenth row, lands at the next step,
# and the cascade takes the lines: fewer jewels than the ten rows and the
# trio, and every cell settled.
drop 3
settled_after_cascade() {
    local now jewels
    now=$(well) || return 1
    [[ $now != *[a-gx]* ]] || return 1
    jewels=${now//[^1-6]/}
    ((${#jewels} > 0 && ${#jewels} < COLUMNS * 10 + 3))
}
wait_until 120 "no cascade after the landing" settled_after_cascade

# The game ends with Esc; the prompt offers the old first place's name, read
# as Windows-1252, and OK keeps it, now as UTF-8; the old entry moves down as
# it was.
xdotool key Escape
prompt_up "no name prompt for the cascade's score"
give_keyboard "$prompt"
xdotool key Return
wait_profile "the prompt's name was not saved as UTF-8" holds $'Name1=Zo\xc3\xab'
holds $'Name2=Zo\xeb' || fail "the old first place did not move down byte for byte: $(cat -A "$profile")"

# Options > Settings: the starting height down to 0, Tab to Ok, Enter: all
# four keys are written.
open_menu o "Options > Settings"
xdotool key s
wait_until 60 "Options > Settings did not show the settings window" shown_now Settings
give_keyboard "$shown_window"
xdotool key Home
xdotool key Tab Tab Tab Tab Tab Return
wait_profile "Ok did not save the starting height" holds Starting_Height=0
for key in Level_Change=35 Speed=1 Show_Next=0; do
    holds "$key" || fail "Ok did not write $key: $(cat -A "$profile")"
done
wait_until 60 "Ok did not close the settings window" hidden Settings

# An empty well now: three rows down bring the trio into it.
give_keyboard "$window"
xdotool key space
drop 3
expect_trio 4 "$trio" "Space and Down bring the trio into an empty well"

# The high-scores window with the keyboard holds the game: the trio stands
# still past two steps, and goes on once the game window has it again.
open_menu g "Game > High scores"
xdotool key h
wait_until 60 "Game > High scores did not show the high-scores window" shown_now 'High Scores'
give_keyboard "$shown_window"
held=$(column 4)
still 3 "the trio fell while the high-scores window had the keyboard" 4
xdotool key Escape
wait_until 60 "Esc did not close the high-scores window" hidden 'High Scores'
give_keyboard "$window"
wait_until 120 "the trio did not go on after the high-scores window" column_is_not 4 "$held"
# So does an open menu: Windows' own modal loop runs until it closes. The
# first Esc closes the menu, the second leaves the menu bar.
open_menu g "the Game menu"
held=$(column 4)
still 3 "the trio fell while the Game menu was open" 4
xdotool key Escape
wait_until 60 "Esc did not close the Game menu" menu_closed
xdotool key Escape
wait_until 120 "the trio did not go on after the menu closed" column_is_not 4 "$held"
expect_trio 4 "$trio" "the trio is whole in column 4 after the menu"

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
# The keys act in turn: once Left has moved the trio, Up has been taken,
# and it left the trio as it was.
xdotool key "$up"
act Left 3 "$trio" "the Up arrow does nothing"
act Right 4 "$trio" "Right moves the trio back after Up"
for state in off on; do
    act "$keypad4" 3 "$trio" "keypad 4 (Num Lock $state) moves the trio left"
    act "$keypad6" 4 "$trio" "keypad 6 (Num Lock $state) moves the trio right"
    act "$keypad8" 4 "$(up "$trio")" "keypad 8 (Num Lock $state) rotates the trio up"
    act "$keypad5" 4 "$(down "$trio")" "keypad 5 (Num Lock $state) rotates the trio down"
    before=$(column 4)
    xdotool key "$keypad2"
    wait_until 60 "keypad 2 (Num Lock $state) does not drop the trio" column_is_not 4 "$before"
    xdotool key "$numlock"
done

# Pause: one kind a row, hiding the position; Pause again goes on.
xdotool key Pause
expect_well "Pause shows the bands" "$(pause_bands)"
xdotool key Pause
wait_until 60 "Pause again did not show the game" eval '[ "$(well)" != "$(pause_bands)" ]'

# The player leaves for another program: the game pauses, and stays paused
# after the return until Pause.
wine_start notepad.exe
notepad_pid=$wine_pid
wait_until 60 "Notepad did not start" eval 'notepad=$(xdotool search --onlyvisible --name Notepad 2>/dev/null | head -n 1) && [ -n "$notepad" ]'
# Beside the game window, not over it.
game_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
xdotool windowsize "$notepad" 250 150
xdotool windowmove "$notepad" "$((game_x + CLIENT_WIDTH + 20))" 0
give_keyboard "$notepad"
expect_well "another program active pauses the game" "$(pause_bands)"
stop "$notepad_pid"
give_keyboard "$window"
still 2 "the game stays paused after the return"
expect_well "the game stays paused after the return" "$(pause_bands)"
xdotool key Pause

# The key help, during the game.
open_menu o "Options > Keys"
xdotool key k
close_box "Options > Keys did not show the key help" "Enter did not close the key help"

# Esc held down as the game ends: the stripes, and its repeats do not close
# the prompt. A typed name takes place 1.
give_keyboard "$window"
xdotool keydown Escape
sleep 1.5 # the key's repeats come meanwhile
xdotool keyup Escape
prompt_up "no name prompt, or the held Esc closed it"
# The prompt stands over the well: moved aside, it shows the well whole.
xdotool windowmove "$prompt" 700 0
expect_well "Esc ends the game with the stripes" "$(end_stripes)"
give_keyboard "$prompt"
xdotool key ctrl+a
xdotool type --delay 20 Tess
xdotool key Return
wait_profile "the typed name was not saved" entry Tess
entry $'Zo\xc3\xab' || fail "the name of the first game was lost: $(cat -A "$profile")"

# Closing the window during a game ends the game the ordinary way: its score
# goes in under the name that held place 1, and the program ends.
first=$(first_name)
give_keyboard "$window"
xdotool key space
drop 5
mark_left
xdotool key alt+F4
wait_until 60 "the program did not end after its window was closed" gone_process "$app_pid"
wine_stop "$app_pid" || true
entry "$first" 5 || fail "the closing game was not entered as $first: $(cat -A "$profile")"

# The session ending (a logout, a shutdown) during a game: the same.
open_game BRINDLEX_TEST_SEED=$seed
xdotool key space
drop 6
mark_left
wine wineboot --end-session >/dev/null 2>&1
wait_until 60 "the program did not end with the session" gone_process "$app_pid"
wine_stop "$app_pid" || true
entry "$(first_name)" 6 || fail "the game the session ended was not entered: $(cat -A "$profile")"

# A read-only profile: the error box names the file, OK goes on; Game > Exit
# tells once more that the score is lost, and ends the program.
chmod a-w "$profile"
open_game BRINDLEX_TEST_SEED=$seed
xdotool key space
drop 7
xdotool key Escape
prompt_up "no name prompt on the read-only profile"
give_keyboard "$prompt"
xdotool key Return
close_box "no error box for the read-only profile" "OK did not close the error box"
alive "$app_pid" || fail "the program ended after the error box"
open_menu g "Game > Exit"
xdotool key e
wait_until 60 "no error box for the score lost at exit" box_shown
give_keyboard "$box"
xdotool key Return
wait_until 60 "Game > Exit did not end the program" gone_process "$app_pid"
wine_stop "$app_pid" || true
chmod u+w "$profile"

# Two copies of the game on one profile, each with the table it read at
# start: a score the first one saves while the second runs is still there
# after the second one saves its own.
open_game BRINDLEX_TEST_SEED=$seed
window_a=$window pid_a=$app_pid
open_game BRINDLEX_TEST_SEED=$seed
window_b=$window pid_b=$app_pid
play_and_enter() { # window down-presses name
    give_keyboard "$1"
    xdotool key space
    drop "$2"
    xdotool key Escape
    prompt_up "no name prompt for $3"
    give_keyboard "$prompt"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
    xdotool key Return
    wait_profile "the profile does not hold $3" entry "$3" "$2"
}
play_and_enter "$window_a" 8 Ann
play_and_enter "$window_b" 9 Bob
entry Ann 8 || fail "the first copy's score was lost: $(cat -A "$profile")"
for copy in "$window_a" "$window_b"; do
    give_keyboard "$copy"
    xdotool key alt+F4
done
wait_until 60 "the first copy did not end" gone_process "$pid_a"
wait_until 60 "the second copy did not end" gone_process "$pid_b"
wine_stop "$pid_a" || true
wine_stop "$pid_b" || true

echo "e2e: the player's session on Windows went as expected"
