#!/usr/bin/env bash
# The game heard through a sound server of the test's own (PulseAudio with a
# null sink, recorded from its monitor): moves and a rotation tick, a landing
# whose cascade chimes sounds for longer than a tick, and the end of the game
# sounds longest; with Sound=0 in the profile nothing is heard and the game
# never even connects to the server; without a server the game plays on,
# with no error box and one line on standard error.
# Usage: sound.sh BRINDLEX PICTURES-DIR
set -euo pipefail
program=$1 pictures=$2

source "$(dirname "$0")/../lib/xsession.sh"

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
trap 'kill $recorder_pid $pulse_pid 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(tail -n 3 "$work/pulse.log")"

# The recording: 48000 samples a second of one channel, 16 bits each, one for
# the whole test, started now: parec took over a second to start on a loaded
# machine. The monitor gives silence while nothing plays, so the file grows
# all the time; record and stop_recording cut a part of it out.
parec -d null.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=5 \
    >"$work/recording.raw" &
recorder_pid=$!
for _ in $(seq 100); do [ -s "$work/recording.raw" ] && break; sleep 0.1; done
[ -s "$work/recording.raw" ] || fail "parec recorded nothing"
recorded_bytes() { echo $(($(stat -c %s "$work/recording.raw") / 2 * 2)); }
record() { # file: what is heard from now on goes to file
    recording_file=$1 recording_from=$(recorded_bytes)
}
stop_recording() {
    sleep 0.5
    local to
    to=$(recorded_bytes)
    dd if="$work/recording.raw" of="$recording_file" iflag=skip_bytes,count_bytes \
        skip="$recording_from" count=$((to - recording_from)) status=none
}
# The stretches of sound in a recording, one a line: "START LENGTH" in
# milliseconds from its start, in 10 ms steps; a gap of less than 100 ms
# (between the notes of a tune, or a dropout of a loaded machine) does not
# end a stretch.
stretches() { # file
    od -An -v -t d2 -w960 "$1" | awk '
        BEGIN { start = -1 }
        { loud = 0; for (i = 1; i <= NF; i++) if ($i > 100 || $i < -100) loud = 1 }
        loud { if (start < 0 || NR - last > 10) { if (start >= 0) print start * 10, (last - start + 1) * 10; start = NR } last = NR }
        END { if (start >= 0) print start * 10, (last - start + 1) * 10 }'
}
now_ms() { date +%s%3N; }

start_xvfb
export DISPLAY=$display QT_QPA_PLATFORM=xcb
shoot() { # x y width height file
    import -window root -crop "$3x$4+$1+$2" +repage "$5"
}
source "$(dirname "$0")/../lib/trio.sh"

# A game whose well starts with ten full rows, one at least in a line of
# three, so that the first landing cascades; the slowest speed, so that the
# trio takes 5.6 s to land on them.
profile_settings() { # extra lines
    game_without_prompt "$program"
    printf '%s\n' "[Settings]" "Starting_Height=10" "Speed=1" "$@" >>"$work/Brindlex.ini"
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
start_game_with_a_line() {
    for _ in 1 2 3 4 5 6 7 8; do
        xdotool key space
        sleep 0.3
        has_a_line && return 0
        xdotool key Escape
        sleep 1.5
    done
    fail "eight wells in a row held no line of three"
}

# Sound on, as a new profile has it.
profile_settings
open_game "$work/brindlex"
start_game_with_a_line
started=$(now_ms)
record "$work/on.raw"
recorded=$(now_ms)
xdotool key Left
left1=$(now_ms)
sleep 0.6
xdotool key Left
left2=$(now_ms)
sleep 0.6
xdotool key ctrl
ctrl=$(now_ms)
# The landing is due 5.6 s after the start; the cascade ends within 2 s.
sleep "$(awk -v t=$((started + 8000 - $(now_ms))) 'BEGIN { print t / 1000 }')"
xdotool key Escape
escape=$(now_ms)
sleep 1.5
stop_recording
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

mapfile -t heard < <(stretches "$work/on.raw")
summary="heard (ms from the recording's start: start length): ${heard[*]:-nothing}"
# In order: the ticks of two moves and a rotation, the landing with its
# chimes, the end. A cascade of several passes may be heard as several
# stretches, a chime each, where the wait between passes is long. The first
# tick may come later than the others, as the sound device opens for it;
# from then on the sounds keep the keys' pace.
((${#heard[@]} >= 5)) || fail "not five stretches of sound or more; $summary"
starts=() lengths=()
for line in "${heard[@]}"; do
    read -r start length <<<"$line"
    starts+=("$start") lengths+=("$length")
done
last=$((${#heard[@]} - 1))
for i in 0 1 2; do
    ((lengths[i] <= 120)) || fail "stretch $((i + 1)) is no tick of a move or rotation; $summary"
done
for ((i = 3; i < last; i++)); do
    ((lengths[i] >= 300)) || fail "stretch $((i + 1)) is no landing or pass with a chime: ${lengths[i]} ms; $summary"
done
((lengths[last] >= 600)) || fail "the end of the game sounded for ${lengths[last]} ms; $summary"
near() { # heard-gap wall-gap what
    (($1 - $2 > -150 && $1 - $2 < 150)) || fail "$3 came $1 ms after the sound before, not about $2 ms; $summary"
}
near $((starts[2] - starts[1])) $((ctrl - left2)) "the rotation's tick"
near $((starts[last] - starts[2])) $((escape - ctrl)) "the end of the game"
echo "e2e: sound on: $summary"

# Sound off: nothing heard, and the game never connects to the server.
profile_settings "Sound=0"
open_game "$work/brindlex"
record "$work/off.raw"
xdotool key space
sleep 0.3
xdotool key Left Left ctrl Down
sleep 0.3
xdotool key Escape
sleep 1.5
pactl list clients | grep -qi brindlex && fail "with Sound=0 the game connected to the sound server"
stop_recording
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
[ -z "$(stretches "$work/off.raw")" ] || fail "with Sound=0 the game was heard: $(stretches "$work/off.raw")"
echo "e2e: sound off: nothing heard"

# No server: the desktop's sound server has gone. The game plays a whole
# game through to its end picture, shows no box, and says so once.
game_without_prompt "$program"
PULSE_SERVER=unix:$work/no-server SDL_AUDIODRIVER=pulseaudio "$work/brindlex" 2>"$work/game.err" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brindlex$' | head -n 1)
[ -n "$window" ] || fail "without a server the game window did not appear"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X origin_y=$((Y + HEIGHT - 598))
xdotool key space
sleep 0.3
xdotool key Left ctrl Left
sleep 0.3
xdotool key Escape
sleep 1
[ "$(column 1 | cut -c1-3)" = 345 ] || fail "without a server the game did not end with its stripes: $(column 1)"
windows=$(xdotool search --onlyvisible --name '^Brindlex$' | wc -l)
[ "$windows" -eq 1 ] || fail "without a server a box titled Brindlex came up"
kill -0 "$app_pid" || fail "without a server the game ended"
[ "$(wc -l <"$work/game.err")" -le 1 ] || fail "more than one line on standard error: $(cat "$work/game.err")"
[ ! -s "$work/game.err" ] || grep -q '^brindlex: no sound: ' "$work/game.err" ||
    fail "standard error: $(cat "$work/game.err")"
echo "e2e: no sound server: played on; said: $(cat "$work/game.err")"
