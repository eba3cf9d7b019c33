#!/usr/bin/env bash
# Builds the benchmarks of bench/ against the native build's libraries and runs them (they report, not assert).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NESTWARD_ROOT"
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" || {
    say "installing libbenchmark-dev"
    sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get install -y -qq --no-install-recommends libbenchmark-dev >/dev/null
}
build_preset native
# Configured again so the build finds Google Benchmark if it was just installed.
cmake --preset native >/dev/null
for source in bench/*.cpp; do
    name=$(basename "$source" .cpp)
    say "benchmark $name"
    cmake --build --preset native --target "$name" >/dev/null
    "build/native/bench/$name"
done
