#!/bin/sh
# Runs the game where it cannot start: it must say why in one line and exit with a failure status.
# Usage: says_why_it_cannot_start.sh GAME EXPECTED-TEXT, with the environment that stops it already set.
game=$1
expected=$2
output=$(XDG_DATA_HOME=$(mktemp -d) timeout 20 "$game" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "exit status $status"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
printf '%s' "$output" | grep -qF "$expected" || { echo "does not say: $expected"; exit 1; }
