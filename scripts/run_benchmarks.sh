#!/usr/bin/env bash
# Builds the benchmarks of bench/ against a Release build of the libraries (build/release) and runs them (they
# report, not assert). NESTWARD_BENCHES="run_scenario_bench peer_case_bench" runs only those.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NESTWARD_ROOT"
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" || {
    say "installing libbenchmark-dev"
    sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get install -y -qq --no-install-recommends libbenchmark-dev >/dev/null
}
# A Release build of its own; configured again so it finds Google Benchmark if it was just installed.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
names=${NESTWARD_BENCHES:-$(for source in bench/*.cpp; do basename "$source" .cpp; done)}
for name in $names; do
    say "benchmark $name"
    cmake --build build/release -j 5 --target "$name" >/dev/null
    "build/release/bench/$name" "$@"
done
