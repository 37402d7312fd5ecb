#!/bin/sh
# Tells the running game to end, as a desktop's session or `kill` does: it must end cleanly and say why.
# Usage: ends_when_told.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'kill -KILL $running 2>/dev/null; rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work" "$game" -testProgress -noUpdateNotes >"$work/out" 2>&1 &
running=$!
# SDL turns SIGTERM into a request to quit once it has set its handler, which the process's caught signals show.
caught() { mask=$(sed -n 's/^SigCgt:\t*//p' "/proc/$running/status" 2>/dev/null); [ $(( 0x${mask:-0} & 0x4000 )) -ne 0 ]; }
for _ in $(seq 200); do caught && break; sleep 0.1; done
caught || { cat "$work/out"; echo "the game never set its handler"; exit 1; }
kill -TERM $running
wait $running
status=$?
cat "$work/out"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
grep -qF "told to end from outside its window" "$work/out" || { echo "it did not say why it ended"; exit 1; }
