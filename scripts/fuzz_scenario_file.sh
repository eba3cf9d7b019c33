#!/usr/bin/env bash
# A longer fuzz run of the scenario and accounts file readers: builds tests/fuzz/scenario_file_fuzz.cpp with clang
# (libFuzzer and AddressSanitizer) and runs it on a copy of its seed corpus. Usage: scripts/fuzz_scenario_file.sh
# [seconds, default 300]. Crashing inputs are left in build/fuzz/ as crash-*.
# The seeds in tests/fuzz/corpus/scenario_file/ were cut from the example scenarios (tools/make_shipped_files).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
out="$root/build/fuzz"
mkdir -p "$out/corpus"
cp -n "$root"/tests/fuzz/corpus/scenario_file/* "$out/corpus/" 2>/dev/null || true
sources=$(ls "$root"/planner/*/*.cpp | grep -Ev '(_dialog|_window|_pane|_win32|_main)\.cpp$')
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address -I"$root" -o "$out/scenario_file_fuzz" \
    "$root/tests/fuzz/scenario_file_fuzz.cpp" $sources "$root"/platform/headless/*.cpp
cd "$out"
./scenario_file_fuzz -max_total_time="$seconds" -max_len=400000 -rss_limit_mb=4096 corpus
