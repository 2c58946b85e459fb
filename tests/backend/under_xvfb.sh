#!/bin/sh
# Runs a test program on a private Xvfb server with SDL's X11 driver.
# Exit 77 (skipped) without Xvfb. Usage: under_xvfb.sh PROGRAM [ARGS...]
set -u
for tool in xvfb-run Xvfb; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
# Sanitizer builds: the host libraries' own leaks are not ours to report.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/../e2e/lsan.supp"
export LSAN_OPTIONS
SDL_VIDEODRIVER=x11 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
