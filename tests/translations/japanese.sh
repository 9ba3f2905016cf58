#!/usr/bin/env bash
# The real program on Xvfb under LANG=ja_JP.UTF-8, a language the game does
# not speak, looks exactly as under LANG=C: the game window with its menu
# open, the key help and the name prompt are the same pixels. A Japanese
# desktop puts a Japanese font first for Japanese text, and the game's
# English must not be drawn in it; FONTS-CONF does what such a desktop does,
# with a stand-in font, and the test first makes sure that it takes.
# Usage: japanese.sh BRINDLEX FONTS-CONF
set -euo pipefail
program=$1
fonts=$(readlink -f "$2")

source "$(dirname "$0")/../lib/xsession.sh"

# The Japanese locale of the C library, compiled into the scratch folder, as
# a Japanese desktop has it generated.
mkdir -p "$work/locale"
localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" 2>"$work/localedef.log" ||
    fail "localedef: $(cat "$work/localedef.log")"
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE
export LOCPATH=$work/locale FONTCONFIG_FILE=$fonts

family() { LANG=$1 fc-match -f '%{family[0]}' 'Sans Serif'; }
[ "$(family ja_JP.UTF-8)" != "$(family C)" ] ||
    fail "$fonts gives Japanese no font of its own: $(family C) under both locales"

cp "$program" "$work/brindlex"
start_xvfb
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# A picture of the X window (root: the screen) once it has stopped changing.
picture() { # window file
    import -window "$1" "$2"
    for _ in $(seq 20); do
        sleep 0.2
        import -window "$1" "$2.again.png"
        [ "$(compare -metric AE "$2" "$2.again.png" null: 2>&1)" = 0 ] && return 0
        mv "$2.again.png" "$2"
    done
}

# Shows the windows under the locale and keeps a picture of each, named
# after the locale; and the name prompt's size.
pictures() { # locale
    local locale=$1
    {
        echo "[HighScores]"
        for n in 1 2 3 4 5 6 7 8 9 10; do echo "Name$n=Nobody"; echo "Score$n=0"; echo "Jewels$n=0"; done
    } >"$work/Brindlex.ini"
    LANG=$locale open_game "$work/brindlex"
    # Before the first game the well is white, so the screen is the same
    # from run to run.
    xdotool key alt+g
    sleep 0.5
    picture root "$work/$locale-menu.png"
    xdotool key Escape Escape
    xdotool key alt+o
    sleep 0.3
    xdotool key k
    sleep 0.5
    picture root "$work/$locale-keys.png"
    xdotool key Return
    # The key help shares the game window's title.
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --name '^Brindlex$' | wc -l)" = 1 ] && break
        sleep 0.1
    done
    # A game of three points, ended with Esc, brings up the name prompt.
    xdotool windowfocus --sync "$window" key space
    sleep 0.3
    xdotool key Down Down Down
    sleep 0.2
    xdotool key Escape
    local prompt
    prompt=$(timeout 10 xdotool search --sync --onlyvisible --name "^You're Winner!$" | head -n 1) ||
        fail "$locale: no name prompt after a game"
    # The focus on OK: the name box's cursor blinks.
    xdotool windowfocus --sync "$prompt" key Tab
    sleep 0.3
    picture "$prompt" "$work/$locale-prompt.png"
    xdotool getwindowgeometry "$prompt" | sed -n 's/ *Geometry: //p' >"$work/$locale-prompt.size"
    xdotool windowfocus --sync "$prompt" key Return
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

pictures C
pictures ja_JP.UTF-8
for shot in menu keys prompt; do
    differing=$(compare -metric AE "$work/C-$shot.png" "$work/ja_JP.UTF-8-$shot.png" null: 2>&1) ||
        true
    [ "$differing" = 0 ] ||
        fail "the $shot differs in $differing pixels under ja_JP.UTF-8 from LANG=C" \
            "(the name prompt: $(cat "$work/ja_JP.UTF-8-prompt.size") against $(cat "$work/C-prompt.size"))"
done
echo "japanese: the English of an unsupported language looks as under LANG=C"
