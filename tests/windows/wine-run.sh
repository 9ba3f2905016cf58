#!/usr/bin/env bash
# Runs a Windows test program under Wine, as CMake's emulator for the Windows
# build: wine-run.sh PROGRAM.exe ARGS...
#
# Under load, Wine now and then ends a program before the program has run at
# all: it exits non-zero within milliseconds and nothing is printed. A
# GoogleTest program prints (and flushes) before its first test, so a run
# that printed nothing never reached the tests; it is tried once more, and
# says so. Any other failure is the program's own and stands; its exit
# status is shown, as Wine prints nothing of it.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT

for attempt in 1 2; do
    wine "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ]; then
        exit 0
    fi
    if [ -s "$output" ] || [ "$attempt" -eq 2 ]; then
        break
    fi
    echo "wine-run: $1 ended with status $status before it printed anything; running it again" >&2
done
echo "wine-run: $1 exited with status $status" >&2
exit "$status"
