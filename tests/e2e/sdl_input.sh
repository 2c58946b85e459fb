#!/bin/sh
# A real SDL window under Xvfb, driven by xdotool: a click and some keys must
# reach the program as the right messages. Exit 77 (skipped) without Xvfb or
# xdotool. Usage: sdl_input.sh INPUTLOG_PROGRAM
set -u
program=$1

if [ "${2:-}" != --inside ]; then
    for tool in xvfb-run Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$program" --inside
fi

# Sanitizer builds: the host libraries' own leaks are not ours to report.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan.supp"
export LSAN_OPTIONS

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Scale 2, so the click also proves that window pixels become screen pixels.
SDL_VIDEODRIVER=x11 "$program" --screen=320x240 --scale=2 >"$work/log" 2>"$work/err" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^inputlog$' | head -n 1)
if [ -z "$window" ]; then
    echo "FAIL: the program's window never appeared"; cat "$work/err"
    kill "$pid" 2>/dev/null; exit 1
fi
# No window manager: give the window the focus ourselves, then send real
# (XTest) input; events sent to a window directly are ignored by SDL.
xdotool windowfocus "$window"
sleep 0.5
xdotool mousemove --window "$window" 200 100 click 1
sleep 0.2
xdotool key a
xdotool key Return
xdotool key ctrl+s
sleep 0.2
xdotool key Escape

waited=0
while kill -0 "$pid" 2>/dev/null; do
    if [ "$waited" -ge 100 ]; then
        echo "FAIL: the program did not end after Escape"; kill "$pid"; break
    fi
    sleep 0.1; waited=$((waited + 1))
done
wait "$pid"
status=$?

cat >"$work/expected" <<'END'
WM_LBUTTONDOWN 100 50
WM_KEYDOWN 65
WM_CHAR 97
WM_KEYDOWN 13
WM_CHAR 13
WM_KEYDOWN 17
WM_KEYDOWN 83
WM_CHAR 19
WM_KEYDOWN 27
END
sed '/^WM_KEYDOWN 27$/q' "$work/log" >"$work/got"
if ! diff -u "$work/expected" "$work/got"; then
    echo "FAIL: messages differ (expected -, got +)"; cat "$work/err"; exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"; cat "$work/err"; exit 1
fi
echo "PASS"
