#!/usr/bin/env bash
# Brindlex.exe heard under Wine through a sound server of the test's own
# (PulseAudio with a null sink, recorded from its monitor), as XAudio2 plays
# to it through Wine's PulseAudio driver:
# - two moves and a rotation tick, the landing sounds (with the chimes of
#   its cascade, for longer than a tick, where the well holds a line), and
#   the end of the game sounds longest, each heard after its key and before
#   the next is pressed (how soon is the bench's to measure, not a test's);
# - with Sound=0 in the profile nothing is heard and the game never even
#   connects to the server;
# - with no server (no sound device at all) the game plays a game through
#   to its end stripes and shows no box.
# Every wait is for what the screen or the recording shows, bounded.
# Usage: sound.sh BRINDLEX.EXE PICTURES-DIR
set -euo pipefail
exe=$1 pictures=$2

source "$(dirname "$0")/../lib/winesession.sh"
work=$wine_work
fail() { wine_fail "$@"; }

game=$work/game
mkdir "$game"
cp "$exe" "$game/Brindlex.exe"
profile=$game/Brindlex.ini
# Ten full rows, so that the first landing may cascade, at the slowest speed;
# a table no score of these games enters, so that no prompt comes up.
profile_settings() { # extra lines
    {
        printf '[Settings]\r\nStarting_Height=10\r\nSpeed=1\r\n'
        for line in "$@"; do printf '%s\r\n' "$line"; done
        printf '[HighScores]\r\n'
        for n in 1 2 3 4 5 6 7 8 9 10; do printf 'Name%d=Best\r\nScore%d=99999\r\nJewels%d=99\r\n' $n $n $n; done
    } >"$profile"
}

# The server: no daemon of its own, nothing but the null sink and a socket.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
server=$work/pulse
export PULSE_SERVER=unix:$server
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    -L "module-null-sink sink_name=null rate=48000 channels=1" \
    -L "module-native-protocol-unix socket=$server auth-anonymous=1" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
recorder_pid=

# Wine draws on the display its server started with: this test runs a server
# of its own on its display, stopped before the display goes (RUN_SERIAL).
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
trap 'kill $recorder_pid $pulse_pid 2>/dev/null || true; wineserver -k 2>/dev/null || true
      wineserver -w 2>/dev/null || true; wine_cleanup' EXIT
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(tail -n 3 "$work/pulse.log")"

# One recording for the whole test: 48000 samples a second, 16 bits each.
parec -d null.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=5 \
    >"$work/recording.raw" &
recorder_pid=$!
for _ in $(seq 100); do [ -s "$work/recording.raw" ] && break; sleep 0.1; done
[ -s "$work/recording.raw" ] || fail "parec recorded nothing"
recorded_bytes() { echo $(($(stat -c %s "$work/recording.raw") / 2 * 2)); }
record() { recording_from=$(recorded_bytes); } # what is heard from now on
# What was heard since record, in FILE.
heard_so_far() { # file
    local to
    to=$(recorded_bytes)
    dd if="$work/recording.raw" of="$1" iflag=skip_bytes,count_bytes \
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
# Waits up to 30 s until at least n stretches have been heard, the last one
# at least min ms long and over for 500 ms.
wait_heard() { # n what [min]
    local lines length tail
    for _ in $(seq 300); do
        heard_so_far "$work/so-far.raw"
        mapfile -t lines < <(stretches "$work/so-far.raw")
        if ((${#lines[@]} >= $1)); then
            read -r _ length tail <<<"${lines[-1]}"
            ((tail >= 500 && length >= ${3:-0})) && return 0
        fi
        sleep 0.1
    done
    fail "$2: heard $(stretches "$work/so-far.raw" | tr '\n' ' ')"
}

window_of() { # pid: the game window Wine made for it
    local w
    for _ in $(seq 300); do
        for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
            if [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{ print $NF }')" = "$1" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
}
open_game() {
    wine_start "$game/Brindlex.exe"
    game_pid=$wine_pid
    window=$(window_of "$game_pid")
    [ -n "$window" ] || fail "the game window did not appear"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window"
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "origin_x=" $NF }
        /Absolute upper-left Y/ { y = $NF } / Height:/ { h = $NF } END { print "origin_y=" y + h - 598 }')"
}
close_game() {
    xdotool key alt+F4
    wine_stop "$game_pid" 10 || true
}
shoot() { # x y width height file
    import -window root -crop "$3x$4+$1+$2" +repage "$5"
}
source "$(dirname "$0")/../lib/trio.sh"
# Waits for the well to show ten full rows under three empty ones.
wait_well() {
    local c cells
    for _ in $(seq 100); do
        for c in 1 2 3 4 5 6; do
            cells=$(column "$c")
            [[ $cells =~ ^[0-6]{3}[1-6]{10}$ ]] || continue 2
        done
        return 0
    done
    fail "no well of ten rows: column 1 shows $(column 1)"
}
has_a_line() {
    local c grid=''
    for c in 1 2 3 4 5 6; do grid+="$(column "$c") "; done
    echo "$grid" | awk '{
        for (c = 1; c <= 6; c++) for (r = 1; r <= 13; r++) k[c, r] = substr($c, r, 1)
        for (c = 1; c <= 6; c++) for (r = 1; r <= 13; r++) {
            v = k[c, r]; if (v < 1 || v > 6) continue
            if (c <= 4 && k[c+1, r] == v && k[c+2, r] == v) found = 1
            if (r <= 11 && k[c, r+1] == v && k[c, r+2] == v) found = 1
            if (c <= 4 && r <= 11 && k[c+1, r+1] == v && k[c+2, r+2] == v) found = 1
            if (c <= 4 && r >= 3 && k[c+1, r-1] == v && k[c+2, r-2] == v) found = 1
        }
        exit !found }'
}
end_stripes() { [ "$(column 1 | cut -c1-3)" = 345 ]; }
wait_end_stripes() { # what
    for _ in $(seq 100); do end_stripes && return 0; sleep 0.1; done
    fail "$1: the game did not end with its stripes: $(column 1)"
}

# Sound on, as a new profile has it. One game: whether its landing cascades
# is the well's luck, read off the screen.
profile_settings
open_game
xdotool key space
wait_well
cascade=no
has_a_line && cascade=yes
record
# The first tick may come later than the others, as the device opens for it.
xdotool key Left
wait_heard 1 "the first move's tick"
xdotool key Left
wait_heard 2 "the second move's tick"
xdotool key ctrl
wait_heard 3 "the rotation's tick"
# Three rows down the trio rests on the tenth row and lands at the next step.
xdotool key Down Down Down
wait_heard 4 "the landing"
xdotool key Escape
wait_end_stripes "Esc"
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
# The landing alone is 170 ms; a pass's chime follows it at once.
if [ $cascade = yes ]; then
    ((lengths[3] >= 300)) || fail "the landing's cascade chimed no chime: ${lengths[3]} ms; $summary"
fi
((lengths[3] >= 120)) || fail "stretch 4 is no landing: ${lengths[3]} ms; $summary"
((lengths[last] >= 600)) || fail "the end of the game sounded for ${lengths[last]} ms; $summary"
echo "e2e: sound on (cascade: $cascade): $summary"

# Sound off: a game played through is not heard, and never reaches the server.
profile_settings "Sound=0"
open_game
record
xdotool key space
wait_well
xdotool key Left Left ctrl Down
xdotool key Escape
wait_end_stripes "Sound=0"
pactl list clients | grep -qi 'brindlex' && fail "with Sound=0 the game connected to the sound server"
sleep 0.5
heard_so_far "$work/off.raw"
close_game
[ -z "$(stretches "$work/off.raw")" ] || fail "with Sound=0 the game was heard: $(stretches "$work/off.raw")"
echo "e2e: sound off: nothing heard"

# No sound device: the server has gone, and Wine finds no other output.
profile_settings
PULSE_SERVER=unix:$work/no-server
open_game
xdotool key space
wait_well
xdotool key Left ctrl Left
xdotool key Escape
wait_end_stripes "without a sound device"
[ "$(xdotool search --onlyvisible --name '^Brindlex$' | wc -l)" -eq 1 ] ||
    fail "without a sound device a box titled Brindlex came up"
kill -0 "$game_pid" || fail "without a sound device the game ended"
close_game
echo "e2e: no sound device: played on silently"
