#!/usr/bin/env bash
# The real program on Xvfb under LANG=ja_JP.UTF-8, a language the game does
# not speak, looks exactly as under LANG=C: the game window with its menu
# open, the key help and the name prompt are the same pixels. A Japanese
# desktop puts a Japanese font first for Japanese text, and the game's
# English must not be drawn in it; FONTS-CONF does what such a desktop does,
# with a stand-in font, and the test first makes sure that it takes.
# Usage: japanese.sh TOOLS (build/tests/tools.sh) FONTS-CONF
set -euo pipefail
tools=$1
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

game_copy "$brindlex"
start_session

# A picture of the X window (root: the screen) once it has stopped changing:
# the same in three pictures over 1.2 s, longer than a blink of a text
# cursor.
settled() { # window file
    import -window "$1" "$2.1.png" && sleep 0.6 && import -window "$1" "$2.2.png" && sleep 0.6 &&
        import -window "$1" "$2" &&
        [ "$(compare -metric AE "$2.1.png" "$2.2.png" null: 2>&1)" = 0 ] &&
        [ "$(compare -metric AE "$2.2.png" "$2" null: 2>&1)" = 0 ]
}
picture() { # window file
    wait_until 60 "the screen did not settle for $2" settled "$1" "$2"
}
brindlex_windows() { xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null | wc -l; }
windows_are() { [ "$(brindlex_windows)" = "$1" ]; }

# Shows the windows under the locale and keeps a picture of each, named
# after the locale; and the name prompt's size.
pictures() { # locale
    local locale=$1
    high_scores Nobody 0 >"$profile"
    open_game LANG="$locale"
    # Before the first game the well is white, so the screen is the same
    # from run to run.
    xdotool key alt+g
    wait_until 60 "$locale: Alt+G did not open the Game menu" menu_open "$app_pid"
    picture root "$work/$locale-menu.png"
    xdotool key Escape
    wait_until 60 "$locale: Esc did not close the Game menu" eval '! menu_open "$app_pid"'
    xdotool key Escape alt+o
    wait_until 60 "$locale: Alt+O did not open the Options menu" menu_open "$app_pid"
    xdotool key k
    # The key help shares the game window's title.
    wait_until 60 "$locale: Options > Keys did not show the key help" windows_are 2
    picture root "$work/$locale-keys.png"
    xdotool key Return
    wait_until 60 "$locale: Enter did not close the key help" windows_are 1
    # A game of three points, ended with Esc, brings up the name prompt.
    give_keyboard "$window"
    xdotool key space Down Down Down Escape
    wait_until 60 "$locale: no name prompt after a game" shown_now "You're Winner!"
    local prompt=$shown_window
    # The focus on OK: the name box's cursor blinks.
    give_keyboard "$prompt"
    xdotool key Tab
    picture "$prompt" "$work/$locale-prompt.png"
    xdotool getwindowgeometry "$prompt" | sed -n 's/ *Geometry: //p' >"$work/$locale-prompt.size"
    xdotool key Return
    stop "$app_pid"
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
