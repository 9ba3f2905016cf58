#!/usr/bin/env bash
# Starts the real program with a hostile profile beside it, one profile after
# another, on a private X display: each time its window must map and the
# program must still be running; then it is stopped. The program reads the
# profile beside its executable, in the game's folder of the session.
#
#   tests/hardening/hostile_window.sh TOOLS    (build/tests/tools.sh)
#   tests/hardening/hostile_window.sh PROGRAM  (a build without the tests)
#
# Exit 77 (a skip for ctest) when Xvfb, xdotool or python3 is missing.
set -euo pipefail
for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "hostile_window: skipped: $tool is not installed"
        exit 77
    fi
done
if [[ $1 == *.sh ]]; then
    tools=$1
else
    tools=$(mktemp)
    echo "brindlex=$(readlink -f "$1")" >"$tools"
fi
source "$(dirname "$0")/../lib/xsession.sh"
[[ $1 == *.sh ]] || rm -f "$tools"

make_profile() { # CASE PATH
    local p=$2
    case $1 in
    none) ;;
    empty) : >"$p" ;;
    garbage) head -c 65536 /dev/urandom >"$p" ;;
    100mb) printf '[Settings]\nSpeed=3\n' >"$p" && truncate -s 100M "$p" ;;
    10mb-line) python3 -c 'import sys; sys.stdout.write("[Settings]" + "x" * (10 << 20))' >"$p" ;;
    100k-name) python3 -c 'import sys; sys.stdout.write("[HighScores]\nName1=" + "N" * 100000 + "\n")' >"$p" ;;
    nul) printf '\0\0[Settings]\nSpeed=3\0x\n[HighScores]\nName1=A\0B\n' >"$p" ;;
    bad-utf8) printf '[HighScores]\nName1=\xff\xfe\xc3(\xe2\x82\nName2=\xc0\xaf\n' >"$p" ;;
    directory) mkdir "$p" ;;
    dev-zero) ln -s /dev/zero "$p" ;;
    fifo) mkfifo "$p" ;;
    esac
}

game_copy "$brindlex"
start_session
# The window shows, or the program has ended. The bound only guards against
# a hang; it is not a speed check.
shown_or_ended() { ! alive "$1" || xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; }
failed=0
for c in none empty garbage 100mb 10mb-line 100k-name nul bad-utf8 directory dev-zero fifo; do
    rm -rf "$profile"
    make_profile "$c" "$profile"
    "$game/brindlex" >"$work/$c.log" 2>&1 &
    pid=$!
    keep "$pid"
    ok=0
    if ! within 240 shown_or_ended "$pid"; then
        echo "hostile_window: $c: no window appeared"
        stack_of "$pid"
    elif ! alive "$pid"; then
        echo "hostile_window: $c: the program ended"
    else
        echo "hostile_window: $c: window shown, program running"
        ok=1
    fi
    stop "$pid"
    if [ "$ok" = 0 ]; then
        failed=1
        sed 's/^/    /' "$work/$c.log" | tail -n 20
    fi
done
exit "$failed"
