#!/usr/bin/env bash
# A timed fuzz run of one target of tests/fuzz/: builds tests/fuzz/<target>_fuzz.cpp with clang (libFuzzer,
# AddressSanitizer and UBSan) against the portable sources and runs it on a copy of tests/fuzz/corpus/<target>/.
# Usage: scripts/fuzz_target.sh TARGET [seconds, default 300] [extra libFuzzer options...]
# Targets: scenario_file, engine, settings_files, life_tables, trade_settings, page_files, account_files, graph_files,
# calculator_files, print_files, schedule_file, bitmap_file. Crashing inputs are left in build/fuzz/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz_target.sh TARGET [seconds]}
seconds=${2:-300}
shift $(( $# < 2 ? $# : 2 ))
source="$root/tests/fuzz/${target}_fuzz.cpp"
[ -f "$source" ] || { echo "no fuzz target $source" >&2; exit 2; }
command -v clang++ >/dev/null || { source "$root/scripts/setup.sh"; install_missing_packages; }

# The portable sources are compiled once into objects shared by every target; any newer source or header
# rebuilds them.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
flags="-std=c++20 -O1 -g $sanitize -I$root"
objects="$root/build/fuzz/objects"
mkdir -p "$objects"
stamp="$objects/.stamp"
if [ ! -f "$stamp" ] || [ -n "$(find "$root/common" "$root/planner" "$root/platform" "$root/plotters" "$root/distribution_calculator" "$root/schedule_printer" -newer "$stamp" -name '*.[ch]*' -print -quit)" ]; then
    rm -f "$objects"/*.o
    { ls "$root"/common/*/*.cpp "$root"/planner/*/*.cpp "$root"/plotters/*.cpp "$root"/distribution_calculator/*.cpp "$root"/schedule_printer/*.cpp | grep -Ev '(_dialog|_window|_pane|_win32|_main)\.cpp$'; ls "$root"/platform/headless/*.cpp; } |
        xargs -P 6 -I{} sh -c 'o="$1/$(echo "$2" | sed "s|^$3/||; s|/|_|g; s|\.cpp$|.o|")"; clang++ $4 -fsanitize=fuzzer-no-link -c "$2" -o "$o"' \
            _ "$objects" {} "$root" "$flags"
    touch "$stamp"
fi

out="$root/build/fuzz/$target"
mkdir -p "$out/corpus"
cp -n "$root/tests/fuzz/corpus/$target"/* "$out/corpus/" 2>/dev/null || true
clang++ $flags -fsanitize=fuzzer -DNESTWARD_SHIPPED_FOLDER="\"$root/build/fuzz/program/\"" \
    -o "$out/${target}_fuzz" "$source" "$objects"/*.o
# The engine target's runs read the life tables of a program folder: made here from data/life-tables.
if [ ! -f "$root/build/fuzz/program/mort.dat" ]; then
    mkdir -p "$root/build/fuzz/program"
    clang++ -std=c++20 -O1 -o "$root/build/fuzz/make_life_tables" "$root/tools/make_life_tables.cpp"
    "$root/build/fuzz/make_life_tables" "$root/data/life-tables" "$root/build/fuzz/program"
fi
cd "$out"
UBSAN_OPTIONS=print_stacktrace=1 "./${target}_fuzz" -max_total_time="$seconds" -rss_limit_mb=4096 "$@" corpus
