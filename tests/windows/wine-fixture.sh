#!/usr/bin/env bash
# The ctest fixture "wine": start makes the private prefix if needed and
# starts the wineserver that every Wine test shares; stop ends it, with any
# Windows program a failed test left behind. The environment comes from
# the test (WINEPREFIX inside the build folder).
# Usage: wine-fixture.sh start|stop
set -euo pipefail
source "$(dirname "$0")/../lib/winesession.sh"
case ${1:-} in
start)
    wine_prefix_make
    wine_server_start
    ;;
stop) wine_server_stop ;;
*) wine_fail "usage: wine-fixture.sh start|stop" ;;
esac
