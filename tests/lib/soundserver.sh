# shellcheck shell=bash
# Sourced, after a session library, by what listens to the game: a
# PulseAudio server of its own whose only sink is a null sink, which the game
# plays to and whose monitor can be recorded. Gives
#   start_sound_server [CHANNELS]  the server (48 kHz, one channel unless
#                                  told), with no daemon of its own, nothing
#                                  but the null sink "null" and a socket;
#                                  exports PULSE_SERVER. Stopped at exit,
#                                  or by stop_sound_server.
#   start_recording FILE           parec records the sink's monitor into FILE,
#                                  16-bit samples of one channel, from now
#                                  until the session ends; once it has begun
#   recorded_ms                    how much of it there is, in milliseconds
# The monitor gives silence while nothing plays, so the recording grows all
# the time.

sound_server_up() { pactl info >/dev/null 2>&1; }
start_sound_server() { # [channels]
    mkdir -p "$work/pulse/home" "$work/pulse/run"
    chmod 700 "$work/pulse/run"
    export PULSE_SERVER=unix:$work/pulse/native
    HOME=$work/pulse/home XDG_RUNTIME_DIR=$work/pulse/run pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        -L "module-null-sink sink_name=null rate=48000 channels=${1:-1}" \
        -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
        >"$work/pulse.log" 2>&1 &
    sound_server_pid=$!
    keep "$sound_server_pid"
    wait_until 60 "the sound server did not start: $(tail -n 3 "$work/pulse.log" 2>/dev/null)" sound_server_up
}

stop_sound_server() {
    stop "$sound_server_pid"
    unset PULSE_SERVER
}

recording=
start_recording() { # file
    recording=$1
    parec -d null.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=5 \
        >"$recording" &
    keep $!
    wait_until 60 "parec recorded nothing" test -s "$recording"
}
recorded_ms() { echo $(($(stat -c %s "$recording") / 96)); }
