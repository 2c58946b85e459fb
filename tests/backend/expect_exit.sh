#!/bin/sh
# Runs a program and checks its exit status and its one line of stderr.
# Usage: expect_exit.sh STATUS STDERR PROGRAM ARGS...
set -u
want_status=$1
want_err=$2
shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" 2>"$err"
status=$?
if [ "$status" -ne "$want_status" ] || [ "$(cat "$err")" != "$want_err" ]; then
    echo "FAIL: status $status (expected $want_status), stderr:"; cat "$err"
    echo "expected: $want_err"; exit 1
fi
echo "PASS"
