#!/bin/sh
# Without a display the program says so in one line and fails.
# Usage: no_display.sh PROGRAM
set -u
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$1" >/dev/null 2>"$err"
status=$?
lines=$(wc -l <"$err")
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: status $status, $lines lines on stderr:"; cat "$err"; exit 1
fi
echo "PASS: $(cat "$err")"
