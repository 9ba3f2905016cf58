#!/usr/bin/env bash
# Runs the translations' fit test under Wine on a private display, as
# run.sh runs the window tests, three times: in the code page of a Windows
# set up for Western Europe (every language; Czech, Polish and Russian for
# their letters), then Czech and Polish in Central Europe's and Russian in
# Cyrillic's, each in the MS Sans Serif of its own code page. Wine takes the
# code page from the locale; the two locales are compiled into the scratch
# folder, so that no system locale is needed.
# Usage: fit.sh WIN32_TRANSLATION_TESTS.EXE
set -euo pipefail
source "$(dirname "$0")/../lib/winesession.sh"
exe=$1

mkdir "$wine_work/locale"
for locale in cs_CZ ru_RU; do
    localedef -i "$locale" -f UTF-8 "$wine_work/locale/$locale.UTF-8" 2>"$wine_work/localedef.log" ||
        wine_fail "localedef $locale: $(cat "$wine_work/localedef.log")"
done

wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; wine_cleanup' EXIT
unset LANGUAGE LANG LC_MESSAGES
status=0
LC_ALL=C wine "$exe" || status=1
for run in "cs_CZ cs pl" "ru_RU ru"; do
    read -r locale languages <<<"$run"
    filter=''
    for language in $languages; do filter+="${filter:+:}Languages/*/$language"; done
    LOCPATH=$wine_work/locale LC_ALL=$locale.UTF-8 wine "$exe" --gtest_filter="$filter" || status=1
done
exit $status
