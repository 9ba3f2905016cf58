#!/usr/bin/env bash
# The game's clips played while two busy loops keep both processors of a
# small machine busy, recorded from a sound server of the test's own: no clip
# may have a silent gap inside it.
# Usage: no_gaps_under_load.sh SOUND_GAPS_UNDER_LOAD SOUNDS-DIR
set -euo pipefail
player=$1 sounds=$2
busy=()
stop_busy() { ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null; true; }
trap stop_busy EXIT
for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done
"$(dirname "$0")/with_pulse.sh" "$player" "$sounds"
