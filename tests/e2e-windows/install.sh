#!/usr/bin/env bash
# The Windows Installer package under Wine, as a player meets it:
# - installed (msiexec /i, quiet): Brindlex.exe in Program Files, a
#   Start-menu shortcut, an Apps & features entry with the name, version,
#   publisher and icon;
# - played from Program Files: a game's score lands in
#   %APPDATA%\Brindlex\Brindlex.ini, nothing beside the exe (Wine's Program
#   Files is writable, so this shows that the copy knows itself installed);
# - upgraded by a package of a higher version, made here from the same
#   source: one entry of the new version, the exe in place, the score kept;
# - uninstalled: the exe, the shortcut and the entry gone, the profile kept.
# Usage: install.sh MSI WXS EXE ICON VERSION
set -euo pipefail
msi=$1 wxs=$2 exe=$3 icon=$4 version=$5

source "$(dirname "$0")/../lib/winesession.sh"
work=$wine_work
fail() { wine_fail "$@"; }

drive_c=$WINEPREFIX/drive_c
installed=$drive_c/Program\ Files/Brindlex/Brindlex.exe
appdata=$drive_c/users/$(id -un)/AppData/Roaming/Brindlex
profile=$appdata/Brindlex.ini
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The newer package: the same source, the next major version.
newer=$((${version%%.*} + 1)).0
newer_msi=$work/brindlex-$newer-windows-x64.msi
# wixl takes the files it packs by paths relative to where it runs.
(cd "$(dirname "$exe")" &&
    wixl -a x64 -D Version="$newer" -D Exe="$(basename "$exe")" \
        -D Icon="$(realpath --relative-to=. "$icon")" \
        -o "$newer_msi" "$wxs") || fail "wixl could not make the newer package"

# The prefix is shared: a profile of the player's there is set aside and
# put back, and whatever this test installed is removed again, also when it
# fails half-way.
kept_profile=$work/kept-profile
[ -d "$appdata" ] && mv "$appdata" "$kept_profile"
restore() {
    wine msiexec /x "$newer_msi" /qn >/dev/null 2>&1 || true
    wine msiexec /x "$msi" /qn >/dev/null 2>&1 || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$appdata"
    [ -d "$kept_profile" ] && mv "$kept_profile" "$appdata"
    wine_cleanup
}

# Wine's desktop process draws the windows of every program of a wineserver
# on the display it started with: this test's programs run under a server
# of their own, stopped again before the display goes (RUN_SERIAL).
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wine_display_start
trap restore EXIT

# The registry keys under KEY that name Brindlex in NAME: their "NAME TYPE
# VALUE" lines.
keys_of_brindlex() { # key name
    wine reg query "$1" /s 2>/dev/null | tr -d '\r' | awk -v name="$2" '
        /^HKEY/ { if (brindlex) printf "%s", entry; entry = ""; brindlex = 0; next }
        $1 == name && $2 == "REG_SZ" && $3 == "Brindlex" && NF == 3 { brindlex = 1 }
        { entry = entry $0 "\n" }
        END { if (brindlex) printf "%s", entry }'
}
# The Apps & features entries of Brindlex.
entries() { keys_of_brindlex "$uninstall_key" DisplayName; }
# The icon they show, which Windows Installer keeps among the product's own
# data rather than in the entry.
product_icon() {
    local path
    path=$(keys_of_brindlex 'HKLM\Software\Classes\Installer\Products' ProductName |
        awk '$1 == "ProductIcon" { $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
    [ -n "$path" ] && winepath -u "$path" 2>/dev/null
}
value() { # name: its value in the entries
    awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$2"
}
shortcut() { find "$drive_c" -name 'Brindlex.lnk' 2>/dev/null | head -n 1; }

# Installed.
wine msiexec /i "$msi" /qn || fail "msiexec /i failed ($?)"
[ -f "$installed" ] || fail "no Brindlex.exe in Program Files after installing"
cmp -s "$exe" "$installed" || fail "the installed Brindlex.exe is not the one built"
[ -n "$(shortcut)" ] || fail "no Start-menu shortcut after installing"
entry=$(entries)
[ -n "$entry" ] || fail "no Apps & features entry after installing"
[ "$(value DisplayVersion "$entry")" = "$version" ] ||
    fail "the entry's version is not $version: $entry"
[ -n "$(value Publisher "$entry")" ] || fail "the entry has no publisher: $entry"
icon_file=$(product_icon) || fail "the product has no icon"
cmp -s "$icon" "$icon_file" || fail "the product's icon is not Brindlex.ico: $icon_file"

# Played from Program Files, on a profile of empty places in %APPDATA%:
# Space starts, three rows down score 3, Esc ends the game, Enter keeps the
# offered name.
mkdir -p "$appdata"
{
    printf '[HighScores]\r\n'
    for n in $(seq 10); do printf 'Name%d=Nobody\r\nScore%d=0\r\nJewels%d=0\r\n' "$n" "$n" "$n"; done
} >"$profile"
wine_start "$installed"
game_pid=$wine_pid
window=''
for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
        [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{ print $NF }')" = "$game_pid" ] &&
            window=$w
    done
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the installed game's window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool windowfocus --sync "$window"
xdotool key space Down Down Down
sleep 0.2
xdotool key Escape
prompt=$(timeout 30 xdotool search --sync --onlyvisible --name "^You're Winner!\$" | head -n 1) ||
    fail "no name prompt after a game of the installed copy"
xdotool windowfocus --sync "$prompt"
xdotool key Return
for _ in $(seq 200); do
    grep -qx $'Score1=3\r\\?' "$profile" 2>/dev/null && break
    sleep 0.1
done
grep -qx $'Score1=3\r\\?' "$profile" 2>/dev/null ||
    fail "the score is not in %APPDATA%\\Brindlex: $(cat -A "$profile" 2>&1)"
[ -e "$(dirname "$installed")/Brindlex.ini" ] && fail "the installed copy wrote a profile beside itself"
xdotool key alt+F4
wine_stop "$game_pid" 30 || true

# Upgraded in place.
wine msiexec /i "$newer_msi" /qn || fail "msiexec /i of the newer package failed ($?)"
entry=$(entries)
[ "$(grep -c '^ *DisplayName' <<<"$entry")" = 1 ] || fail "not one entry after the upgrade: $entry"
[ "$(value DisplayVersion "$entry")" = "$newer" ] ||
    fail "the entry's version is not $newer after the upgrade: $entry"
[ -f "$installed" ] || fail "no Brindlex.exe in Program Files after the upgrade"
[ -n "$(shortcut)" ] || fail "no Start-menu shortcut after the upgrade"
grep -qx $'Score1=3\r\\?' "$profile" || fail "the upgrade lost the score"

# Uninstalled: the program gone, the profile kept.
wine msiexec /x "$newer_msi" /qn || fail "msiexec /x failed ($?)"
[ -e "$installed" ] && fail "Brindlex.exe is still in Program Files after uninstalling"
[ -n "$(shortcut)" ] && fail "the Start-menu shortcut is still there after uninstalling: $(shortcut)"
[ -z "$(entries)" ] || fail "the Apps & features entry is still there: $(entries)"
grep -qx $'Score1=3\r\\?' "$profile" || fail "uninstalling took the profile"
echo "install: installed, played into %APPDATA%, upgraded to $newer and uninstalled"
