# shellcheck shell=bash
# Sourced by the tests that start the real program on a private headless
# sway, the Wayland counterpart of xsession.sh. On top of session.sh, which
# see:
#   start_session            a headless sway with one 1024 x 768 output and no
#                            X server, then the test's one virtual keyboard
#                            (tests/lib/wl_keyboard.cpp), so that every
#                            program finds it on the seat as it starts
#   open_game [VAR=VALUE...] the game of $game on $profile, natively on
#                            Wayland, with these in its environment and its
#                            errors in $work/game.err; returns once its window
#                            shows the well. Sets app_pid, and window_width and
#                            window_height
#   keys press KEY | release KEY | tap KEY... | type TEXT
#                            the keyboard (xkb key names: LEFT, AC05, SPCE...)
#   view TITLE               "X Y WIDTH HEIGHT FOCUSED" of the game's window of
#                            that title; nothing while there is none
#   wait_view TITLE          the same, waiting for the window to show
#   shoot X Y WIDTH HEIGHT FILE   that part of the screen, as PPM
#   read_well                what the game window's well and preview show
#   as_session COMMAND...    runs a command in the session
# The session runs as nobody when the test runs as root (sway refuses root),
# with a home and a runtime folder of its own in $work.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

mkdir -m 0700 "$work/home" "$work/run"
session_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home" "$work/run"
    session_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
app_id=io.github.brindlex.Brindlex

session_report() {
    [ -s "$work/sway.log" ] && echo "sway said: $(tail -n 5 "$work/sway.log")"
    [ -n "${wayland_display:-}" ] || return 0
    echo "windows: $(as_session swaymsg -t get_tree 2>/dev/null |
        jq -r '[.. | objects | select(.app_id? != null) | .name] | join(", ")')"
}

# Only what a desktop session gives, plus the sanitizers' options when the
# program is built with them. Sets session, the command line that starts a
# program in the session: the program started from it keeps its process id.
swaysock=$work/run/sway-ipc.sock wayland_display=
session_command() {
    session=("${session_user[@]}" env -i HOME="$work/home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
        XDG_RUNTIME_DIR="$work/run" XDG_SESSION_TYPE=wayland SWAYSOCK="$swaysock")
    [ -n "$wayland_display" ] && session+=(WAYLAND_DISPLAY="$wayland_display")
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!name:-}" ] && session+=("$name=${!name}")
    done
    return 0
}
as_session() {
    session_command
    "${session[@]}" "$@"
}

sway_up() {
    alive "$1" || fail "sway did not start: $(tail -n 5 "$work/sway.log")"
    as_session swaymsg -t get_version >/dev/null 2>&1
}
start_session() {
    printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1024x768' >"$work/sway.conf"
    session_command
    "${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    keep $!
    wait_until 30 "sway did not start" sway_up $!
    wayland_display=$(find "$work/run" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
    [ -n "$wayland_display" ] || fail "sway offers no Wayland socket"
    session_command
    coproc keyboard { exec "${session[@]}" "$wl_keyboard"; }
    keep "$keyboard_PID"
}
keys() { # press KEY | release KEY | tap KEY... | type TEXT
    local answer
    echo "$*" >&"${keyboard[1]}" || fail "the keyboard has gone"
    read -r -t 30 -u "${keyboard[0]}" answer || fail "the keyboard did not answer '$*'"
    [ "$answer" = ok ] || fail "keyboard: $answer"
}

view() { # title
    as_session swaymsg -t get_tree | jq -r --arg name "$1" --arg app "$app_id" '
        .. | objects | select(.name? == $name and .app_id? == $app) |
        "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height) \(.focused)"'
}
seen_view() { view_found=$(view "$1") && [ -n "$view_found" ]; }
wait_view() { # title
    wait_until 60 "no window titled $1 showed" seen_view "$1"
    echo "$view_found"
}

shoot() { # x y width height file
    as_session grim -t ppm -g "$1,$2 $3x$4" - >"$5" 2>/dev/null
}
# Sway may still move a window it has just placed, so each read asks where
# the window lies now.
read_well() {
    local x y width height
    read -r x y width height _ < <(view Brindlex) || return 1
    shoot "$x" "$((y + height - CLIENT_HEIGHT))" "$CLIENT_WIDTH" "$CLIENT_HEIGHT" "$work/well.ppm" &&
        "$read_well" --ppm "$work/well.ppm" 0 0 2>/dev/null
}
well_is_empty() { [ "$(read_well | head -n "$ROWS" | sort -u)" = "......" ]; }

open_game() { # [var=value...]
    [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$game"
    session_command
    "${session[@]}" QT_QPA_PLATFORM=wayland "$@" "$game/brindlex" 2>>"$work/game.err" &
    app_pid=$!
    keep "$app_pid"
    local found
    found=$(wait_view Brindlex) || exit 1
    read -r _ _ window_width window_height _ <<<"$found"
    wait_until 60 "the game window does not show the empty well" well_is_empty
}
