#!/usr/bin/env bash
# Runs the window tests under Wine on a private display (Xvfb with openbox).
# Wine's desktop process draws the windows of every program of a wineserver
# on the display it started with, and the fixture's server started with none:
# the tests run under a server of their own, stopped again before the display
# goes. No other Wine test runs meanwhile (RUN_SERIAL).
# Usage: run.sh WIN32_TESTS.EXE [GTEST-OPTIONS...]
set -euo pipefail
source "$(dirname "$0")/../lib/winesession.sh"
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; wine_cleanup' EXIT
wine "$@"
