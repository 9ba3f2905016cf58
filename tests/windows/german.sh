#!/usr/bin/env bash
# Brindlex.exe under Wine on a German Windows (LANG=de_DE.UTF-8: Wine takes
# the display language and the code page from the locale), played as a
# player would on Xvfb with openbox:
# - the menus answer their German access letters (Alt+O, T: "Tasten";
#   Alt+S, N: "Neues Spiel"; Alt+O, E: "Einstellungen"; Alt+S, T:
#   "Bestenliste"; Alt+S, B: "Beenden");
# - the key help and the name prompt speak German; the prompt keeps its
#   English joke of a caption, offers "Niemand" and has the game's own
#   "OK" and "Abbrechen";
# - the profile keeps its keys and values in English: confirming "Niemand"
#   stores "Nobody", a typed name is stored as typed, the settings' keys are
#   the English ones.
# What a dialog says is read with window_texts.exe.
# Usage: german.sh BRINDLEX.EXE WINDOW_TEXTS.EXE
set -euo pipefail
exe=$1 texts=$2

source "$(dirname "$0")/../lib/winesession.sh"
work=$wine_work
fail() { wine_fail "$@"; }

# The German locale of the C library as a German system has it generated;
# compiled here into the scratch folder, so that no system locale is needed.
mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.log" ||
    fail "localedef: $(cat "$work/localedef.log")"
unset LANGUAGE LC_ALL LC_MESSAGES
export LOCPATH=$work/locale LANG=de_DE.UTF-8

# A copy of its own, keeping its profile beside itself.
game=$work/game
mkdir "$game"
cp "$exe" "$game/Brindlex.exe"
profile=$game/Brindlex.ini
{
    printf '[HighScores]\r\n'
    for n in $(seq 10); do printf 'Name%d=Nobody\r\nScore%d=0\r\nJewels%d=0\r\n' $n $n $n; done
} >"$profile"

# Wine's desktop process draws the windows of every program of a wineserver
# on the display it started with: this test's programs run under a server
# of their own, stopped again before the display goes (RUN_SERIAL).
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
# A German keyboard, as on a German Windows: "ü" is a key of its own. On the
# US keyboard xdotool lends a spare key the letter for a moment, and Wine
# may read that key after the loan has ended.
setxkbmap de || fail "setxkbmap could not load the German keyboard"
trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; wine_cleanup' EXIT

wine_start "$game/Brindlex.exe"
game_pid=$wine_pid
window=''
for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
        [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{ print $NF }')" = "$game_pid" ] &&
            window=$w
    done
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the game window did not appear"

# Every wait below is for a state, bounded generously: the machine may be
# busy with other work, and a slow answer is no failure.
menu() { # title-letter item-letter
    local _
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window"
    xdotool key "alt+$1"
    for _ in $(seq 100); do
        wine "$texts" --menu 2>/dev/null && break
        sleep 0.1
    done
    wine "$texts" --menu 2>/dev/null || fail "Alt+$1 opened no menu"
    xdotool key "$2"
}
# What the dialog with that caption says, once it is up.
dialog_texts() { # caption
    local _
    for _ in $(seq 150); do
        wine "$texts" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no dialog \"$1\""
}
says() { # texts text what
    grep -qF -- "$2" <<<"$1" || fail "$3: the dialog says: $1"
}
shows() { # title
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
holds() { # line: the profile holds it, whatever its line end
    for _ in $(seq 200); do
        grep -qx -- "$1"$'\r\\?' "$profile" && return 0
        sleep 0.1
    done
    fail "the profile does not hold $1: $(cat -A "$profile")"
}

# Optionen > Tasten: the key help in German; its OK is Windows' own.
menu o t
said=$(dialog_texts Brindlex)
for line in 'Nach links:' 'Pfeil links oder Ziffernblock 4' 'Strg oder Ziffernblock 5' \
    'Umschalt oder Ziffernblock 8' 'Leertaste' 'Spiel abbrechen:' $'1\tOK'; do
    says "$said" "$line" "Optionen > Tasten"
done
xdotool key Return

# Spiel > Neues Spiel, three rows down, Esc: the prompt in German over its
# English caption, "Niemand" offered; Enter keeps it as "Nobody".
play_to_prompt() { # down-presses
    local _
    menu s n
    for _ in $(seq 100); do
        wine "$texts" --menu 2>/dev/null || break
        sleep 0.1
    done
    for _ in $(seq "$1"); do xdotool key Down; done
    sleep 0.2
    xdotool key Escape
    shows "You're Winner!" || fail "no name prompt after Spiel > Neues Spiel and Esc"
}
play_to_prompt 3
said=$(dialog_texts "You're Winner!")
says "$said" $'100\tMit 3 Punkten hast du Platz 1 erreicht.\\nGib deinen Namen ein:' "the prompt"
says "$said" $'101\tNiemand' "the prompt's name"
says "$said" $'1\tOK' "the prompt's OK"
says "$said" $'2\tAbbrechen' "the prompt's Cancel"
prompt=$(xdotool search --onlyvisible --name "^You're Winner!\$" | head -n 1)
xdotool windowfocus --sync "$prompt"
xdotool key Return
holds 'Name1=Nobody'
holds 'Score1=3'

# A typed name goes in as typed, UTF-8.
play_to_prompt 4
prompt=$(xdotool search --onlyvisible --name "^You're Winner!\$" | head -n 1)
xdotool windowfocus --sync "$prompt"
xdotool key ctrl+a
xdotool type --delay 20 "Jürgen"
xdotool key Return
holds 'Name1=Jürgen'
holds 'Score1=4'
holds 'Name2=Nobody'
holds 'Score2=3'
holds '\[HighScores\]'

# Optionen > Einstellungen: the settings window in German; its OK (Tab to
# it, Enter) writes the English keys.
menu o e
shows Einstellungen || fail "Optionen > Einstellungen did not show the settings window in German"
settings=$(xdotool search --onlyvisible --name '^Einstellungen$' | head -n 1)
xdotool windowfocus --sync "$settings"
xdotool key Home
xdotool key Tab Tab Tab Tab Tab Return
holds '\[Settings\]'
holds 'Starting_Height=0'
for key in Level_Change Speed Show_Next; do
    grep -q "^$key=" "$profile" || fail "the settings' OK did not write $key: $(cat -A "$profile")"
done
if grep -q 'Niemand' "$profile"; then
    fail "the profile holds a German word: $(cat -A "$profile")"
fi

# Spiel > Bestenliste, then Spiel > Beenden ends the program.
menu s t
shows Bestenliste || fail "Spiel > Bestenliste did not show the high scores in German"
menu s b
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Spiel > Beenden did not end the program"
wine_stop "$game_pid" || true
echo "german: German menus, key help and prompt, the profile as in English"
