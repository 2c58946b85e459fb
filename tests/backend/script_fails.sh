#!/bin/sh
# A script whose expectation fails must end the program with status 1 and
# name the line and what differed. Usage: script_fails.sh PROGRAM SCRIPT MESSAGE
set -u
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$1" --screen=640x480 --headless="$2" 2>"$err"
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$err")" != "$2:$3" ]; then
    echo "FAIL: status $status (expected 1), stderr:"; cat "$err"
    echo "expected: $2:$3"; exit 1
fi
echo "PASS"
