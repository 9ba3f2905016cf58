#!/usr/bin/env bash
# The game heard through a sound server of the test's own (PulseAudio with a
# null sink, recorded from its monitor): moves and a rotation tick, the end
# of the game sounds longest, and a landing whose cascade chimes sounds for
# longer than a tick; with Sound=0 in the profile nothing is heard and the
# game never even connects to the server; without a server the game plays
# on, with no error box and one line on standard error.
# When each sound comes, and that none comes late, is the sound's policy,
# tested on a virtual clock (tests/frontend/sound); how soon a key is heard
# is measured by the bench (bench/run, figure 10).
# Usage: sound.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"
source "$(dirname "$0")/../lib/soundserver.sh"

start_session
start_sound_server
start_recording "$work/recording.raw"

# The stretches of sound heard since MS milliseconds into the recording, one
# a line: "START LENGTH" in milliseconds from MS, in 10 ms steps; a gap of
# less than 100 ms (between the notes of a tune) does not end a stretch. The
# last line, "end N", says how much was recorded since MS.
heard_since() { # ms
    local to from=$(($1 * 96))
    to=$(($(stat -c %s "$recording") / 960 * 960))
    tail -c +$((from + 1)) "$recording" | head -c $((to - from)) | od -An -v -t d2 -w960 | awk '
        BEGIN { start = -1 }
        { loud = 0; for (i = 1; i <= NF; i++) if ($i > 100 || $i < -100) loud = 1 }
        loud { if (start < 0 || NR - last > 10) { if (start >= 0) print start * 10, (last - start + 1) * 10; start = NR } last = NR }
        END { if (start >= 0) print start * 10, (last - start + 1) * 10; print "end", NR * 10 }'
}
# Whether something was heard since MS and has been followed by QUIET
# milliseconds of silence.
heard_and_over() { # ms quiet
    local last_end=-1 end=0 start length
    while read -r start length; do
        if [ "$start" = end ]; then end=$length; else last_end=$((start + length)); fi
    done < <(heard_since "$1")
    ((last_end >= 0 && end - last_end >= $2))
}
# Acts, then waits until what it sounds like is over; sets heard to its
# stretches, "START LENGTH" each.
listen() { # what command...
    local what=$1 from
    shift
    from=$(recorded_ms)
    "$@"
    wait_until 60 "$what was not heard" heard_and_over "$from" 500
    mapfile -t heard < <(heard_since "$from" | grep -v '^end')
}
# Every stretch heard at least, or at most, so long.
expect_lengths() { # at-least|at-most ms what
    local line length
    ((${#heard[@]} >= 1)) || fail "$3: nothing heard"
    for line in "${heard[@]}"; do
        read -r _ length <<<"$line"
        if [ "$1" = at-least ]; then
            ((length >= $2)) || fail "$3: a sound of $length ms, not $2 or more: ${heard[*]}"
        else
            ((length <= $2)) || fail "$3: a sound of $length ms, not $2 or less: ${heard[*]}"
        fi
    done
}

# Seed 1 deals the trio 1 2 5 into an empty well, and ten rows with lines of
# three in them under the trio 5 6 4 (column 4, rows 4 to 6, among them),
# so that its landing cascades. The slowest speed: the trio of the empty
# well lands long after the test is done with it.
seed=1
game_copy "$seeded_brindlex"

# Sound on, as a new profile has it: each move and the rotation is one
# tick, heard before the next key; the end of the game sounds longest.
dealt "$seed" 0 125
{ settings Speed=1; high_scores Best 99999; } >"$profile"
open_game BRINDLEX_TEST_SEED=$seed
xdotool key space Down Down Down
expect_trio 4 "$dealt_trio" "Space and Down bring the trio into the well"
for key in Left Left ctrl; do
    listen "the tick of $key" xdotool key "$key"
    ((${#heard[@]} == 1)) || fail "$key: not one tick: ${heard[*]}"
    expect_lengths at-most 120 "$key: a tick"
done
listen "the end of the game" xdotool key Escape
expect_lengths at-least 600 "the end of the game"
stop "$app_pid"

# The landing on the lines: its thump and the chimes of the cascade's passes,
# each longer than a tick. Nothing sounds before it.
dealt "$seed" 10 564
{ settings Speed=1 Starting_Height=10; high_scores Best 99999; } >"$profile"
open_game BRINDLEX_TEST_SEED=$seed
xdotool key space
expect_well "the game does not start on the well of seed $seed" "$dealt_well"
listen "the landing" true
expect_lengths at-least 300 "the landing and its cascade"
echo "e2e: sound on: heard as expected"
stop "$app_pid"

# Sound off: nothing heard, and the game never connects to the server. The
# game is played to its end; the end's sound would have begun within a
# second.
{ settings Speed=1 Sound=0; high_scores Best 99999; } >"$profile"
open_game BRINDLEX_TEST_SEED=$seed
from=$(recorded_ms)
xdotool key space Down Down Down Left Left ctrl Down Escape
expect_well "with Sound=0 the game did not end with its stripes" "$(end_stripes)"
sleep 1
pactl list clients | grep -qi brindlex && fail "with Sound=0 the game connected to the sound server"
[ "$(heard_since "$from" | grep -cv '^end')" = 0 ] ||
    fail "with Sound=0 the game was heard: $(heard_since "$from")"
stop "$app_pid"
echo "e2e: sound off: nothing heard"

# No server: the desktop's sound server has gone. The game plays a whole
# game through to its end picture, shows no box, and says so once.
{ settings Speed=1; high_scores Best 99999; } >"$profile"
: >"$work/game.err"
open_game BRINDLEX_TEST_SEED=$seed PULSE_SERVER=unix:$work/no-server SDL_AUDIODRIVER=pulseaudio
xdotool key space Down Down Down Left ctrl Left Escape
expect_well "without a server the game did not end with its stripes" "$(end_stripes)"
windows=$(xdotool search --onlyvisible --name '^Brindlex$' | wc -l)
[ "$windows" -eq 1 ] || fail "without a server a box titled Brindlex came up"
alive "$app_pid" || fail "without a server the game ended"
[ "$(wc -l <"$work/game.err")" -le 1 ] || fail "more than one line on standard error: $(cat "$work/game.err")"
[ ! -s "$work/game.err" ] || grep -q '^brindlex: no sound: ' "$work/game.err" ||
    fail "standard error: $(cat "$work/game.err")"
echo "e2e: no sound server: played on; said: $(cat "$work/game.err")"
