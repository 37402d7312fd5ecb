#!/usr/bin/env bash
# Runs each test program once more in a single process, whole and shuffled with a fixed seed, all of them side by side:
# state that one test leaves behind for another shows here, while ctest gives each test a process of its own. The table
# of extreme counts taps through its pages only under ctest, where its rows run side by side.
# tools/whole_runs.sh [build folder] [seed]
set -uo pipefail
build=${1:-build/release}
seed=${2:-20261229}
cd "$build/tests" # where ctest runs them

programs=(battle_tests engine_tests client_tests site_tests)
pids=()
for program in "${programs[@]}"; do
    QUENVARRITH_COUNTS_START_PAGES_ONLY=1 "../$program" --gtest_shuffle --gtest_random_seed="$seed" > "../$program-whole.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!programs[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "${programs[$i]}, run whole with --gtest_shuffle --gtest_random_seed=$seed, failed:"
        cat "../${programs[$i]}-whole.log"
        failed=1
    fi
done
exit $failed
