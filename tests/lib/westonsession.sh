# shellcheck shell=bash
# Sourced by the tests that start the real program under weston, which draws
# no window frames (Qt draws its own). weston runs in a window of a private
# X server larger than its output, so that xdotool can click in it and the
# pointer can leave it. On top of session.sh, which see:
#   start_session            Xvfb (1280 x 900; exports DISPLAY) and in it
#                            weston with one 1024 x 768 output and a plain
#                            desktop of one colour, 204060, in
#                            $work/empty.png; the pointer at its bottom-right
#                            corner, where weston draws it when it likes: a
#                            comparison with empty.png leaves out POINTER_CORNER
#                            (an -draw rectangle)
#   open_game [VAR=VALUE...] the game of $game on $profile, natively on
#                            Wayland, with these in its environment and its
#                            errors in $work/game.err. Sets app_pid
#   shot FILE                weston's output, as PNG
# The session runs as nobody when the test runs as root: weston refuses no
# one, but a root session is not a player's.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

mkdir -m 0700 "$work/home" "$work/run"
session_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home" "$work/run"
    session_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

session_report() {
    [ -s "$work/weston.log" ] && echo "weston said: $(tail -n 5 "$work/weston.log")"
    return 0
}

session_command() {
    session=("${session_user[@]}" env -i HOME="$work/home" PATH=/usr/local/bin:/usr/bin:/bin
        XDG_RUNTIME_DIR="$work/run" XDG_SESSION_TYPE=wayland DISPLAY="$DISPLAY")
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!name:-}" ] && session+=("$name=${!name}")
    done
    return 0
}

POINTER_CORNER='rectangle 992,736 1023,767'
shot() { # file
    import -window root -crop 1024x768+0+0 +repage "$1"
}
weston_up() {
    alive "$1" || fail "weston did not start"
    [ -S "$work/run/wl-test" ]
}
# The empty desktop, once weston has drawn all of it: its middle and three
# corners in the desktop's colour (the fourth holds the pointer), and the
# same picture as the last look.
desktop_drawn() {
    local corners
    shot "$work/desktop.png" || return 1
    corners=$(convert "$work/desktop.png" \
        -format '%[hex:p{512,384}] %[hex:p{0,0}] %[hex:p{1023,0}] %[hex:p{0,767}]' info:)
    if [ "$corners" = "204060 204060 204060 204060" ] && [ -f "$work/empty.png" ] &&
        compare -metric AE "$work/empty.png" "$work/desktop.png" null: >/dev/null 2>&1; then
        return 0
    fi
    mv "$work/desktop.png" "$work/empty.png"
    sleep 0.2
    return 1
}
start_session() {
    Xvfb -displayfd 4 -screen 0 1280x900x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
    keep $!
    wait_until 30 "Xvfb did not start" test -s "$work/display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    # A plain desktop: one colour, no panel, nothing animated, so that a
    # screenshot differs from the empty desktop only where a window is.
    printf '%s\n' '[core]' 'idle-time=0' \
        '[shell]' 'background-color=0xff204060' 'background-image=' 'panel-position=none' \
        'locking=false' 'animation=none' 'close-animation=none' 'startup-animation=none' \
        'focus-animation=none' >"$work/weston.ini"
    session_command
    "${session[@]}" weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
        --width=1024 --height=768 --socket=wl-test >"$work/weston.log" 2>&1 &
    keep $!
    wait_until 30 "weston offers no Wayland socket" weston_up $!
    # The pointer at the bottom-right corner of weston's output, where it
    # covers nothing; weston takes the position as the pointer enters.
    xdotool mousemove 1200 850 mousemove 1023 767
    wait_until 30 "weston drew no desktop" desktop_drawn
}

open_game() { # [var=value...]
    [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$game"
    session_command
    "${session[@]}" WAYLAND_DISPLAY=wl-test QT_QPA_PLATFORM=wayland "$@" "$game/brindlex" \
        >/dev/null 2>>"$work/game.err" &
    app_pid=$!
    keep "$app_pid"
}
