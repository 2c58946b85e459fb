#!/bin/sh
# Without a display the program says so in one line and fails, both when the
# X11 driver is asked for and when SDL is left to fall back on a driver of
# its own (its window-less ones are no display).
# Usage: no_display.sh PROGRAM
set -u
err=$(mktemp)
trap 'rm -f "$err"' EXIT

run() {
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$@" >/dev/null 2>"$err"
}

run SDL_VIDEODRIVER=x11 "$1"
status=$?
lines=$(wc -l <"$err")
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: with the X11 driver: status $status, $lines lines on stderr:"; cat "$err"; exit 1
fi
echo "PASS: $(cat "$err")"

run -u SDL_VIDEODRIVER "$1"
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || ! grep -q "no display" "$err"; then
    echo "FAIL: with SDL's own choice: status $status, stderr:"; cat "$err"; exit 1
fi
echo "PASS: $(grep "no display" "$err")"
