#!/usr/bin/env bash
# SDL is loaded only when the program needs it: not at start-up, and not in
# a game with the sound off, on a machine without a game controller (the
# program reads /proc/PID/maps for it). Nor is any of Qt's image plugins,
# since the game reads only its own BMP and PNG pictures.
# Usage: sdl_on_demand.sh TOOLS (build/tests/tools.sh)
set -euo pipefail
tools=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/screen.sh"

# The device files the controller would find: a machine with a pad cannot
# show this, so say so rather than fail.
if compgen -G '/dev/input/js*' >/dev/null; then
    echo "e2e: skipped: this machine has a joystick"
    exit 0
fi

unset SDL_AUDIODRIVER
game_copy "$brindlex"
settings Sound=0 >"$profile"
start_session

sdl_loaded() { grep -q 'libSDL2' "/proc/$app_pid/maps"; }
image_plugin_loaded() { grep -q '/imageformats/' "/proc/$app_pid/maps"; }
open_game
sdl_loaded && fail "SDL was loaded at start-up"
image_plugin_loaded && fail "an image plugin was loaded at start-up"
# A game that has begun and taken a key: once the trio shows one column
# over, whatever a game with the sound off would load is in.
moved_left() { [[ $(column 3) == *[1-6]* && $(column 4) != *[1-6]* ]]; }
xdotool key space Left
wait_until 60 "the trio did not come into the well and move left" moved_left
sdl_loaded && fail "SDL was loaded in a game with the sound off"
image_plugin_loaded && fail "an image plugin was loaded in a game"
xdotool key Escape
echo "e2e: SDL and the image plugins stayed unloaded at start-up and in a game with the sound off"
