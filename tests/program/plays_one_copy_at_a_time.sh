#!/bin/sh
# Two copies of the game on one save: the second must say so and end without writing, and a first copy killed
# outright must not keep the next one out.
# Usage: plays_one_copy_at_a_time.sh GAME
set -u
game=$1
work=$(mktemp -d)
first=
trap 'kill -KILL $first 2>/dev/null; rm -rf "$work"' EXIT
# Where there is no display the message box is not shown, so nothing waits for a click.
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work"
save="$work/quenvarrith/settings.json"
mkdir -p "$work/quenvarrith"
printf '{"musicVolume": 3}' >"$save"

# SDL sets its SIGTERM handler once the window is open, which the process's caught signals show.
caught() { mask=$(sed -n 's/^SigCgt:\t*//p' "/proc/$1/status" 2>/dev/null); [ $(( 0x${mask:-0} & 0x4000 )) -ne 0 ]; }
start() {
    "$game" -noUpdateNotes >"$work/$1" 2>&1 &
    first=$!
    for _ in $(seq 200); do caught $first && return; sleep 0.1; done
    cat "$work/$1"; echo "the $1 copy never opened its window"; exit 1
}

start first
# The first copy writes the new game's save as it starts; the second's run is compared with the save once it rests.
before=$(cat "$save")
for _ in $(seq 50); do sleep 0.2; now=$(cat "$save"); [ "$now" = "$before" ] && break; before=$now; done
timeout 20 "$game" -noUpdateNotes >"$work/second" 2>&1
status=$?
cat "$work/second"
[ "$status" -eq 0 ] || { echo "the second copy ended with status $status"; exit 1; }
grep -qF "Quenvarrith is already open." "$work/second" || { echo "the second copy did not say why"; exit 1; }
[ "$(cat "$save")" = "$before" ] || { echo "the second copy wrote the save"; exit 1; }

kill -KILL $first
wait $first
start third
kill -TERM $first
wait $first
status=$?
[ "$status" -eq 0 ] || { cat "$work/third"; echo "the copy after the kill ended with status $status"; exit 1; }
grep -qF "already open" "$work/third" && { cat "$work/third"; echo "the copy after the kill was kept out"; exit 1; }
[ "$(ls -A "$work/quenvarrith")" = "settings.json" ] || { ls -A "$work/quenvarrith"; echo "a file was left beside the save"; exit 1; }
exit 0
