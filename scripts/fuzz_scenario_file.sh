#!/usr/bin/env bash
# A longer fuzz run of the scenario and accounts file readers (tests/fuzz/scenario_file_fuzz.cpp) on a copy of its
# seed corpus. Usage: scripts/fuzz_scenario_file.sh [seconds, default 300]. Crashing inputs are left in
# build/fuzz/scenario_file/ as crash-*.
# The seeds in tests/fuzz/corpus/scenario_file/ were cut from the example scenarios (tools/make_shipped_files).
exec "$(dirname "$0")/fuzz_target.sh" scenario_file "${1:-300}" -max_len=400000
