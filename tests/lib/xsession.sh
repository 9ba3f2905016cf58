# shellcheck shell=bash
# Sourced by the tests that start the real program on a private X server
# (Xvfb, 1024 x 768), under a window manager (openbox) when the test asks for
# one. On top of session.sh, which see:
#   start_session [openbox]  Xvfb on a display of its own choosing (exports
#                            DISPLAY and QT_QPA_PLATFORM=xcb), then openbox
#   open_game [VAR=VALUE...] the game (game_command) on $profile, with these
#                            in its environment and its errors in
#                            $work/game.err; returns once its window shows
#                            the well and has the keyboard. Sets app_pid and
#                            window.
#   game_window PID          waits until that process's game window shows;
#                            sets window to its id
#   give_keyboard WINDOW     makes it the window with the keyboard
#   read_well [WINDOW]       what the game window's well and preview show
#                            (the letters of read-well); status 1 while it
#                            cannot be read
#   shown TITLE              the id of a shown window of that title, if any
#   shown_now TITLE          whether one shows; sets shown_window to its id
#   hidden TITLE             whether none shows
#   menu_open PID            whether a menu of that process is open (a
#                            window of its own that no window manager
#                            frames: override-redirect)
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

window_manager=
session_report() {
    [ -s "$work/openbox.err" ] && echo "openbox said: $(tail -n 5 "$work/openbox.err")"
    [ -n "${DISPLAY:-}" ] || return 0
    echo "windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd, -)"
    [ -n "${window:-}" ] && echo "the well: $(read_well "$window" 2>/dev/null | paste -sd' ' -)"
    return 0
}

start_session() { # [openbox]
    # Xvfb writes the number of the display it took to descriptor 4.
    # -noreset: a server that resets as its last client goes refuses the next.
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
    keep $!
    wait_until 30 "Xvfb did not start" test -s "$work/display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY QT_QPA_PLATFORM=xcb
    # A desktop session's own folder, as every program of it has one.
    mkdir -m 0700 "$work/xdg-run"
    export XDG_RUNTIME_DIR=$work/xdg-run
    # The pictures are read at 1x, in the style the game draws them.
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_ENABLE_HIGHDPI_SCALING
    if [ "${1:-}" = openbox ]; then
        mkdir -p "$work/openbox"
        HOME=$work/openbox XDG_CONFIG_HOME=$work/openbox openbox --sm-disable \
            >/dev/null 2>"$work/openbox.err" &
        keep $!
        window_manager=openbox
        # Up once it has named itself on the root window.
        wait_until 30 "openbox did not start" openbox_up
    fi
}
openbox_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

shown() { # title
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}
shown_now() { # title
    shown_window=$(shown "$1")
    [ -n "$shown_window" ]
}
hidden() { [ -z "$(shown "$1")" ]; }
menu_open() { # pid
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
game_window() { # pid
    window=
    for _ in $(seq 600); do
        window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Brindlex$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        alive "$1" || fail "the game ended before its window showed"
        sleep 0.1
    done
    fail "the game window did not show
$(stack_of "$1")"
}

has_keyboard() { # window
    if [ -n "$window_manager" ]; then
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
    else
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
    fi
}
give_keyboard() { # window
    if [ -n "$window_manager" ]; then
        xdotool windowactivate "$1" 2>/dev/null || true
    else
        xdotool windowfocus "$1" 2>/dev/null || true
    fi
    wait_until 30 "window $1 did not get the keyboard" has_keyboard "$1"
}

read_well() { # [window]
    "$read_well" "${1:-$window}" 2>/dev/null
}
well_is_empty() { # window
    [ "$(read_well "$1" | head -n "$ROWS" | sort -u)" = "......" ]
}

open_game() { # [var=value...]
    env "$@" "${game_command[@]}" 2>>"$work/game.err" &
    app_pid=$!
    keep "$app_pid"
    game_window "$app_pid"
    # (Only the package's check has no reader: it plays an installed game.)
    if [ -n "${read_well:-}" ]; then
        wait_until 60 "the game window does not show the empty well
$(stack_of "$app_pid")" well_is_empty "$window"
    fi
    give_keyboard "$window"
}
