#!/usr/bin/env bash
# SDL is loaded only when the program needs it: not at start-up, and not in
# a game with the sound off, on a machine without a game controller (the
# program reads /proc/PID/maps for it).
# Usage: sdl_on_demand.sh BRINDLEX
set -euo pipefail
program=$1

source "$(dirname "$0")/../lib/xsession.sh"

start_xvfb
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_STYLE_OVERRIDE SDL_AUDIODRIVER
cp "$program" "$work/brindlex"
printf '[Settings]\nSound=0\n' >"$work/Brindlex.ini"

sdl_loaded() { grep -q 'libSDL2' "/proc/$app_pid/maps"; }
# The device files the controller would find: a machine with a pad cannot
# show this, so say so rather than fail.
if compgen -G '/dev/input/js*' >/dev/null; then
    echo "e2e: skipped: this machine has a joystick"
    exit 0
fi

open_game "$work/brindlex"
sdl_loaded && fail "SDL was loaded at start-up"
xdotool key space Left Right
sleep 0.5
sdl_loaded && fail "SDL was loaded in a game with the sound off"
xdotool key Escape
echo "e2e: SDL stayed unloaded at start-up and in a game with the sound off"
