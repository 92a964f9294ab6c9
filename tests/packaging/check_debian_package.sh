#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package's control data and contents, then starts the program unpacked from
# it on a private X server and quits it with its own button.
# Usage: check_debian_package.sh DEB_FILE PROJECT_VERSION
set -euo pipefail
deb=$1 version=$2

work=$(mktemp -d)
xvfb_pid='' app_pid=''
# Under `set -e` a failed kill (a process already gone) would end the clean-up there and leave
# Xvfb running, holding the test's output open until CTest's time limit.
cleanup() {
    if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls COMMAND every 0.1 s for up to SECONDS; the limit only matters when something is wrong.
wait_for() {
    local seconds=$1
    shift
    for ((tick = 0; tick < seconds * 10; ++tick)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# --- The package's control data
dpkg-deb -f "$deb" Package Version Section Depends Recommends
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"
# The package names in FIELD of the package's control data, one a line.
names_in() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//'; }
depends=$(names_in Depends) recommends=$(names_in Recommends)
# libqt6svg6 also holds the SVG image and icon plugins the program loads at run time.
for needed in libqt6widgets6 libqt6svg6 fonts-comic-neue fonts-liberation2 fonts-dejavu-core; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
for recommended in qt6-translations-l10n qt6-wayland speech-dispatcher speech-dispatcher-espeak-ng; do
    grep -qx "$recommended" <<<"$recommends" || fail "Recommends lacks $recommended"
done

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"

# --- The unpacked program on its own X server, with no window manager
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/zevovod
[[ -x $program ]] || fail "the package has no usr/bin/zevovod"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() { grep -qs '^[0-9]' "$work/display"; }
wait_for 20 display_ready || {
    cat "$work/xvfb.log"
    fail "Xvfb did not start"
}
export DISPLAY=:$(head -1 "$work/display")

# An unreachable session bus: with none at all, D-Bus would fork the program to start one (X11
# autolaunch), a fork that can hang under the address sanitizer.
DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus QT_QPA_PLATFORM=xcb \
    "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=''
window_mapped() {
    kill -0 "$app_pid" 2>/dev/null || return 0
    window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1)
    [[ -n $window ]]
}
# 60 s: on a loaded machine and an X server with no window manager, Qt itself maps its first
# window some thirty seconds late in one start in a hundred or so.
wait_for 60 window_mapped || fail "no window within 60 s"
[[ -n $window ]] || {
    cat "$work/program.log"
    fail "the program ended before showing its window"
}
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[[ $geometry == 716x598 ]] || fail "window is $geometry, expected 716x598"

# The quit button (Command1) covers 540..601 × 428..473 in window coordinates.
xdotool mousemove --window "$window" 570 450 click 1
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 30 program_ended || fail "the program did not quit within 30 s of the click"
status=0
wait "$app_pid" || status=$?
app_pid=''
[[ $status == 0 ]] || {
    cat "$work/program.log"
    fail "the program exited with status $status"
}
echo "package $(basename "$deb") installs a program that starts and quits cleanly"
