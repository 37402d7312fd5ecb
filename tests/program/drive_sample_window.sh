#!/bin/sh
# Drives the sample window under a private X server with real pointer and key events: a click, a drag and typing.
# Usage: drive_sample_window.sh SAMPLE-WINDOW-PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill $window $server 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
"$program" >"$work/out" 2>&1 &
window=$!
for _ in $(seq 100); do grep -q '^strip ' "$work/out" && break; sleep 0.1; done
where() { sed -n "s/^$1 //p" "$work/out"; }
[ -n "$(where strip)" ] || { cat "$work/out"; echo "the window did not show its page"; exit 1; }

set -- $(where claim); xdotool mousemove "$1" "$2" click 1
set -- $(where strip); xdotool mousemove "$1" "$2" mousedown 1 mousemove_relative -- -150 0 mousemove_relative -- -150 0 mouseup 1
set -- $(where say); xdotool mousemove "$1" "$2" click 1
# The field takes text only once the focus has reached it, a frame or more later.
sleep 0.5
xdotool type --delay 30 Hello
xdotool key Return

for _ in $(seq 200); do kill -0 $window 2>/dev/null || break; sleep 0.1; done
cat "$work/out"
if kill -0 $window 2>/dev/null; then
    echo "the page did not answer every input"
    exit 1
fi
wait $window
