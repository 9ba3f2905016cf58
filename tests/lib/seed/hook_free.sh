#!/usr/bin/env bash
# Fails when any PROGRAM holds the test hook that deals a chosen game (the
# name of its variable, which only brindlex-seeded reads).
# Usage: hook_free.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    if grep -q BRINDLEX_TEST_SEED "$program"; then
        echo "FAIL: $program reads BRINDLEX_TEST_SEED: a player's game must not" >&2
        status=1
    fi
done
exit "$status"
