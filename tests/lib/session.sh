# shellcheck shell=bash
# What every session library shares (xsession.sh: Xvfb, with openbox when
# asked; wlsession.sh: a headless sway; westonsession.sh: weston in Xvfb;
# winesession.sh: Wine's programs, on xsession.sh); sourced by them, never
# by a test itself. The test sets tools to the file
# CMake writes (build/tests/tools.sh) before it sources its session library.
#
#   $work, $game, $profile   a scratch folder, removed at exit; in it the
#                            game's folder and the profile the game reads
#                            there (it keeps its profile beside itself)
#   fail MESSAGE             says why, with what the session can tell
#                            (session_report), and exits 1
#   within SECONDS COMMAND... runs COMMAND until it succeeds, every 0.1 s, for
#                            up to SECONDS; its status says whether it did
#   wait_until SECONDS WHAT COMMAND...
#                            runs COMMAND until it succeeds, every 0.1 s; fails
#                            with WHAT after SECONDS. The bound is there for a
#                            hang; a slow machine only takes longer.
#   keep PID...              processes the session stops at exit, the last
#                            kept first (programs before their server)
#   stop PID [SECONDS]       asks it to end (SIGTERM), waits up to SECONDS
#                            (10), then kills it
#   ended PID [SECONDS]      waits up to SECONDS (60) for it to end by itself,
#                            then stops it; returns its exit status (143 or
#                            137 when it had to be stopped)
#   expect_profile PATTERN WHAT
#                            waits until a line of $profile matches (grep)
#   stack_of PID             where each thread of the program stands (gdb)
#   game_copy PROGRAM        the game to play: PROGRAM copied into $game
#   game_command             the command open_game runs ("$game/brindlex"
#                            unless the test sets another)
#   settings KEY=VALUE...    the [Settings] lines of a profile
#   high_scores NAME SCORE   a [HighScores] table of ten such places
# and, from tools.sh, the programs ($brindlex, $seeded_brindlex, $read_well,
# $deal, $send_close, $wl_keyboard) and the game window's geometry (CELL,
# CLIENT_WIDTH, CLIENT_HEIGHT...).
#
# Each session library adds start_session, open_game [VAR=VALUE...] (the
# game of $game, on $profile, with these in its environment: sets app_pid
# once its window shows the well), session_report and, where it can read the
# screen, read_well. tests/lib/screen.sh builds on read_well.

# shellcheck source=/dev/null
source "${tools:?the test sets tools to build/tests/tools.sh}"
work=$(mktemp -d)
chmod 0755 "$work"
game=$work/game
profile=$game/Brindlex.ini
mkdir "$game"
kept=()

session_report() { :; }
fail() {
    echo "FAIL: $*" >&2
    session_report >&2 || true
    [ -s "$work/game.err" ] && echo "the game said: $(tail -n 20 "$work/game.err")" >&2
    exit 1
}

within() { # seconds command...
    # Bounded by the clock, not by a count of tries: a check that itself
    # takes a while on a loaded machine must not stretch the bound.
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
wait_until() { # seconds what command...
    local seconds=$1 what=$2
    shift 2
    within "$seconds" "$@" || fail "$what (waited $seconds s)"
}

profile_has() { grep -q "$1" "$profile" 2>/dev/null; }
expect_profile() { # pattern what
    local tries
    for ((tries = 600; tries > 0; tries--)); do
        profile_has "$1" && return 0
        sleep 0.1
    done
    fail "$2: the profile holds $(cat "$profile" 2>&1)"
}

# Where each thread of a program that should have answered stands: for the
# failure message of a test that waited for it in vain.
stack_of() { # pid
    alive "$1" || return 0
    echo "the program $1 stands at:"
    if command -v gdb >/dev/null; then
        timeout 60 gdb -p "$1" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' | head -n 80
    else
        for task in /proc/"$1"/task/*; do echo "  thread ${task##*/}: $(cat "$task/wchan" 2>/dev/null)"; done
    fi
}

keep() { kept+=("$@"); }
forget() { # pid
    local pid rest=()
    for pid in "${kept[@]}"; do [ "$pid" = "$1" ] || rest+=("$pid"); done
    kept=("${rest[@]}")
}
alive() { kill -0 "$1" 2>/dev/null; }
# The exit status of an ended child, or 0 for a process that is not one.
reap() {
    local status=0
    wait "$1" 2>/dev/null || status=$?
    [ "$status" = 127 ] && status=0 # not a child of this shell
    forget "$1"
    return "$status"
}
# Asks it to end, waits, kills it; its status is in stopped_status.
stop() { # pid [seconds]
    local tries=$((${2:-10} * 10))
    kill "$1" 2>/dev/null || true
    for ((; tries > 0; tries--)); do alive "$1" || break; sleep 0.1; done
    alive "$1" && kill -KILL "$1" 2>/dev/null
    stopped_status=0
    reap "$1" || stopped_status=$?
    return 0
}
ended() { # pid [seconds]
    local tries=$((${2:-60} * 10))
    for ((; tries > 0; tries--)); do alive "$1" || break; sleep 0.1; done
    stop "$1" 10
    return "$stopped_status"
}

cleanup() {
    local i
    for ((i = ${#kept[@]} - 1; i >= 0; i--)); do stop "${kept[i]}"; done
    rm -rf "$work"
}
trap cleanup EXIT

game_command=("$game/brindlex")
game_copy() { # program
    cp "$1" "$game/brindlex"
}
settings() { # key=value...
    echo "[Settings]"
    printf '%s\n' "$@"
}
high_scores() { # name score
    local n
    echo "[HighScores]"
    for n in 1 2 3 4 5 6 7 8 9 10; do echo "Name$n=$1"; echo "Score$n=$2"; echo "Jewels$n=0"; done
}
