# shellcheck shell=bash
# Sourced by the tests that run the Windows build under Wine. Every such test
# uses one private 64-bit prefix inside the build folder and one wineserver
# kept warm for all of them: ctest starts it in the fixture "wine" (setup:
# tests/windows/wine-fixture.sh start) and stops it when the last Wine test
# is done (wine-fixture.sh stop). The environment comes from the test
# (brindlex_wine_tests in cmake/Windows.cmake): WINEPREFIX, WINEDEBUG=-all,
# WINEDLLOVERRIDES="mscoree,mshtml=" (no Mono or Gecko installer), DISPLAY
# empty; wine_session_env sets the same by hand.
#
# Functions:
#   wine_session_env BUILD-DIR  the environment above, for a shell of one's own
#   wine_prefix_make            makes the prefix once (wineboot -i), with Wine's
#                               own fonts visible in it; again after an upgrade
#   wine_server_start           starts the warm wineserver (-p: it stays)
#   wine_server_stop            stops it and every Windows program it serves
#   wine_display_start          a private Xvfb with openbox; sets DISPLAY
#   wine_start PROGRAM ARGS...  starts a Windows program; sets wine_pid
#   wine_stop PID [SECONDS]     waits for it to end (5 s), then kills it;
#                               returns its exit status (143 when killed)
#   wine_fail MESSAGE           says why and exits 1
# At exit it stops the programs it started, the display and openbox, and
# removes $wine_work, a scratch folder of the script's own.
#
# An end-to-end test that sets tools first (build/tests/tools.sh of a Linux
# build: read-well and deal) gets a session library of the same shape as the
# others instead: Wine's windows are X windows, so this is xsession.sh (which
# see: give_keyboard, shown, hidden, menu_open, read_well...) with
#   start_session            Xvfb with openbox, and a wineserver of the
#                            session's own that draws there; at exit the
#                            server and its programs end before the display
#   game_copy PROGRAM        the exe to play, as $game/Brindlex.exe
#   open_game [VAR=VALUE...] it, under Wine, on $profile beside it, with these
#                            in its environment; returns once its window
#                            shows the empty well and has the keyboard. Sets
#                            app_pid and window.
# and wine_start, wine_stop, wine_fail on top of the session's keep, stop,
# ended and fail.

wine_pids=() wine_display_pids=()
if [ -z "${tools:-}" ]; then
    wine_work=$(mktemp -d)
    trap wine_cleanup EXIT
fi

wine_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_cleanup() {
    local pid
    for pid in "${wine_pids[@]}" "${wine_display_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${wine_pids[@]}" "${wine_display_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$wine_work"
}

wine_session_env() {
    export WINEPREFIX=$1/wine/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
}

# Made once per build folder (about 11 s and 700 MB), under a lock so that
# tests started together make it once. A prefix cut short by an interrupted
# run has no mark and is made again; a newer Wine updates it once.
wine_prefix_make() {
    [ -n "${WINEPREFIX:-}" ] || wine_fail "WINEPREFIX is not set"
    local mark=$WINEPREFIX/.brindlex-prefix version
    version=$(wine --version) || wine_fail "wine is missing (scripts/setup-windows installs it)"
    [ "$(cat "$mark" 2>/dev/null)" = "$version" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ "$(cat "$mark" 2>/dev/null)" = "$version" ] && exit 0
        local log=$wine_work/wineboot.log
        # The lock's descriptor stays here: Wine's server and services
        # outlive this shell.
        if [ -e "$mark" ]; then
            wine wineboot -u </dev/null >"$log" 2>&1 9>&- || { cat "$log" >&2; exit 1; }
        else
            rm -rf "$WINEPREFIX"
            wine wineboot -i </dev/null >"$log" 2>&1 9>&- || { cat "$log" >&2; exit 1; }
        fi
        wineserver -w 9>&-
        # Debian's Wine looks for its fonts in the prefix alone, where
        # fonts-wine puts none: without these every face is Liberation Sans.
        local font
        for font in $(dpkg -L fonts-wine | grep -E '\.(ttf|fon)$'); do
            ln -sf "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
        done
        echo "$version" >"$mark"
    ) 9>"$WINEPREFIX.lock" || wine_fail "the Wine prefix could not be made in $WINEPREFIX"
}

# The first Windows program starts Wine's services (about a second); run one
# here, so that no test pays for it. The server and the services live on
# with none of this shell's descriptors: ctest waits for a test's output to
# close.
wine_server_start() {
    wineserver -p </dev/null >/dev/null 2>&1 || wine_fail "wineserver did not start"
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || wine_fail "Wine runs no program in $WINEPREFIX"
}

wine_server_stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

wine_display_start() {
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$wine_work/display" \
        2>/dev/null &
    wine_display_pids+=($!)
    local _
    for _ in $(seq 100); do [ -s "$wine_work/display" ] && break; sleep 0.1; done
    [ -s "$wine_work/display" ] || wine_fail "Xvfb did not start"
    DISPLAY=:$(head -n 1 "$wine_work/display")
    export DISPLAY
    openbox >/dev/null 2>&1 &
    wine_display_pids+=($!)
}

wine_start() {
    wine "$@" &
    wine_pid=$!
    wine_pids+=("$wine_pid")
}

wine_stop() {
    local pid=$1 seconds=${2:-5} status=0 p _ kept=()
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || status=$?
    for p in "${wine_pids[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
    wine_pids=("${kept[@]}")
    return "$status"
}

if [ -n "${tools:-}" ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
    wine_work=$work
    wine_fail() { fail "$@"; }
    wine_start() {
        wine "$@" 2>>"$work/game.err" &
        wine_pid=$!
        keep "$wine_pid"
    }
    wine_stop() { # pid [seconds]
        ended "$1" "${2:-5}"
    }

    game_command=(wine "$game/Brindlex.exe")
    game_copy() { # program
        cp "$1" "$game/Brindlex.exe"
    }
    eval "x11_$(declare -f start_session)"
    start_session() {
        # Wine's desktop process draws the windows of every program of a
        # wineserver on the display it started with, and the fixture's server
        # started with none: the session's programs run under a server of
        # their own, started here and ended before the display goes. No other
        # Wine test runs meanwhile (RUN_SERIAL).
        wine_server_stop
        x11_start_session openbox
        trap 'wine_server_stop; cleanup' EXIT
        wine_server_start
    }
fi
