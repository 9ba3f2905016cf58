#!/usr/bin/env bash
# Runs a command against a PulseAudio server of its own, whose only sink is a
# null sink of one channel at 48 kHz (its monitor can be recorded with parec),
# and stops the server afterwards. PULSE_SERVER tells the command where it is.
# Usage: with_pulse.sh COMMAND [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
pulse_pid=
cleanup() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/pulse
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    -L "module-null-sink sink_name=null rate=48000 channels=1" \
    -L "module-native-protocol-unix socket=$work/pulse auth-anonymous=1" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 300); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "with_pulse: the server did not start:" >&2; tail -n 5 "$work/pulse.log" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
