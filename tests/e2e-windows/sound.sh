#!/usr/bin/env bash
# Brindlex.exe heard under Wine through a sound server of the test's own
# (PulseAudio with a null sink, recorded from its monitor), as XAudio2 plays
# to it through Wine's PulseAudio driver:
# - two moves and a rotation tick, the landing sounds with the chimes of its
#   cascade (for longer than a tick), and the end of the game sounds
#   longest, each heard after its key and before the next is pressed (how
#   soon is the bench's to measure, not a test's);
# - with Sound=0 in the profile nothing is heard and the game never even
#   connects to the server;
# - with no server (no sound device at all) the game plays a game through
#   to its end stripes and shows no box.
# Every game is dealt from one seed (Brindlex-seeded.exe), and every wait is
# for what the screen or the recording shows, bounded for a hang only.
# Usage: sound.sh TOOLS BRINDLEX-SEEDED.EXE
#   TOOLS: tools.sh of a Linux build, whose read-well reads the screen and
#   whose deal tells what the seed deals (the core deals alike on both).
set -euo pipefail
tools=$1 exe=$2
if [ ! -r "$tools" ]; then
    echo "FAIL: $tools is missing: the Wine tests read the screen with a Linux build's tools (scripts/setup makes build/)" >&2
    exit 1
fi
source "$(dirname "$0")/../lib/winesession.sh"
source "$(dirname "$0")/../lib/screen.sh"
source "$(dirname "$0")/../lib/soundserver.sh"

# Seed 1 deals, seven rows high, a well that already holds a line of three
# (1 1 1 in its top row): wherever the trio lands, the landing's cascade
# takes it.
seed=1
dealt "$seed" 7 114
game_copy "$exe"

# Seven full rows at the slowest speed; a table no score of these games
# enters, so that no prompt comes up.
profile_settings() { # extra lines
    {
        printf '[Settings]\r\nStarting_Height=7\r\nSpeed=1\r\n'
        for line in "$@"; do printf '%s\r\n' "$line"; done
        printf '[HighScores]\r\n'
        for n in 1 2 3 4 5 6 7 8 9 10; do printf 'Name%d=Best\r\nScore%d=99999\r\nJewels%d=99\r\n' $n $n $n; done
    } >"$profile"
}

# The server comes first, so that Wine's own programs, started with the
# session's wineserver, know it too.
start_sound_server
start_session
# One recording for the whole test: 48000 samples a second, 16 bits each.
start_recording "$work/recording.raw"

recorded_bytes() { echo $(($(stat -c %s "$recording") / 2 * 2)); }
record() { recording_from=$(recorded_bytes); } # what is heard from now on
# What was heard since record, in FILE.
heard_so_far() { # file
    local to
    to=$(recorded_bytes)
    dd if="$recording" of="$1" iflag=skip_bytes,count_bytes \
        skip="$recording_from" count=$((to - recording_from)) status=none
}
# The stretches of sound in a recording, one a line: "START LENGTH" in ms,
# in 10 ms steps; a gap under 100 ms does not end a stretch.
stretches() { # file
    od -An -v -t d2 -w960 "$1" | awk '
        BEGIN { start = -1 }
        { loud = 0; for (i = 1; i <= NF; i++) if ($i > 100 || $i < -100) loud = 1 }
        loud { if (start < 0 || NR - last > 10) { if (start >= 0) print start * 10, (last - start + 1) * 10; start = NR } last = NR }
        END { if (start >= 0) print start * 10, (last - start + 1) * 10, NR * 10 - last * 10 }'
}
# At least n stretches heard since record, the last one at least min ms
# long and over for 500 ms.
heard_enough() { # n min
    local lines length tail
    heard_so_far "$work/so-far.raw"
    mapfile -t lines < <(stretches "$work/so-far.raw")
    ((${#lines[@]} >= $1)) || return 1
    read -r _ length tail <<<"${lines[-1]}"
    ((tail >= 500 && length >= $2))
}
wait_heard() { # n what [min]
    within 60 heard_enough "$1" "${3:-0}" ||
        fail "$2 (waited 60 s): heard $(stretches "$work/so-far.raw" | tr '\n' ' ')"
}

gone_process() { ! alive "$1"; }
# A stream of the game's plays into the server: its sound device is open.
device_open() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }
close_game() {
    give_keyboard "$window"
    xdotool key alt+F4
    wait_until 60 "Alt+F4 did not end the game" gone_process "$app_pid"
    wine_stop "$app_pid" || true
}
start_game() { # what
    xdotool key space
    expect_well "$1: the game does not start on the well of seed $seed" "$dealt_well"
}

# Sound on, as a new profile has it.
profile_settings
open_game BRINDLEX_TEST_SEED=$seed
start_game "sound on"
# The first move opens the sound device. Where opening takes longer than a
# tick may wait (Wine's XAudio2 on a loaded machine), that tick is dropped,
# as the game drops every sound it cannot start at once; the device then
# stays open a while for the next. So the test listens once it is open.
xdotool key Left
wait_until 60 "the first move did not open the sound device" device_open
record
xdotool key Left
wait_heard 1 "the second move's tick"
xdotool key Left
wait_heard 2 "the third move's tick"
xdotool key ctrl
wait_heard 3 "the rotation's tick"
# Six rows down the trio rests on the seventh row and lands at the next step;
# falling by itself it would take seven steps of the slowest speed.
xdotool key Down Down Down Down Down Down
wait_heard 4 "the landing"
xdotool key Escape
expect_well "Esc: the game did not end with its stripes" "$(end_stripes)"
# The end's tune is the longest sound (the chimes of a cascade's further
# passes may come before it).
wait_heard 5 "the end of the game" 600
heard_so_far "$work/on.raw"
close_game

mapfile -t heard < <(stretches "$work/on.raw")
summary="heard (ms from the first key: start length): $(stretches "$work/on.raw" | cut -d' ' -f1,2 | paste -sd';')"
((${#heard[@]} >= 5)) || fail "not five stretches of sound or more; $summary"
starts=() lengths=()
for line in "${heard[@]}"; do
    read -r start length _ <<<"$line"
    starts+=("$start") lengths+=("$length")
done
last=$((${#heard[@]} - 1))
for i in 0 1 2; do
    ((lengths[i] <= 120)) || fail "stretch $((i + 1)) is no tick of a move or rotation; $summary"
done
# The landing alone is 170 ms; the chime of the cascade's first pass
# follows it at once.
((lengths[3] >= 300)) || fail "the landing's cascade chimed no chime: ${lengths[3]} ms; $summary"
((lengths[last] >= 600)) || fail "the end of the game sounded for ${lengths[last]} ms; $summary"
echo "e2e: sound on: $summary"

# Sound off: a game played through is not heard, and never reaches the
# server. The end's tune would have begun within the half second after the
# stripes show.
profile_settings "Sound=0"
open_game BRINDLEX_TEST_SEED=$seed
record
start_game "Sound=0"
xdotool key Left Left ctrl Down
xdotool key Escape
expect_well "Sound=0: the game did not end with its stripes" "$(end_stripes)"
pactl list clients | grep -qi 'brindlex' && fail "with Sound=0 the game connected to the sound server"
sleep 0.5
heard_so_far "$work/off.raw"
close_game
[ -z "$(stretches "$work/off.raw")" ] || fail "with Sound=0 the game was heard: $(stretches "$work/off.raw")"
echo "e2e: sound off: nothing heard"

# No sound device: the server has gone, and Wine finds no other output.
profile_settings
open_game BRINDLEX_TEST_SEED=$seed PULSE_SERVER=unix:$work/no-server
start_game "without a sound device"
xdotool key Left ctrl Left
xdotool key Escape
expect_well "without a sound device the game did not end with its stripes" "$(end_stripes)"
[ "$(xdotool search --onlyvisible --name '^Brindlex$' | wc -l)" -eq 1 ] ||
    fail "without a sound device a box titled Brindlex came up"
alive "$app_pid" || fail "without a sound device the game ended"
close_game
echo "e2e: no sound device: played on silently"
