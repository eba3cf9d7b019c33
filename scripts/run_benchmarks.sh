#!/usr/bin/env bash
# Builds the benchmarks of bench/ against a Release build of the libraries (build/release) and runs them (they
# report, not assert).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NESTWARD_ROOT"
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" || {
    say "installing libbenchmark-dev"
    sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get install -y -qq --no-install-recommends libbenchmark-dev >/dev/null
}
[ -f build/release/build.ninja ] || cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j 6 --target nestward_core platform_headless
mkdir -p build/release/bench
for source in bench/*.cpp; do
    name=$(basename "$source" .cpp)
    say "benchmark $name"
    g++ -std=c++20 -O2 -DNDEBUG -I. "$source" build/release/libnestward_core.a build/release/libplatform_headless.a \
        -lbenchmark -lpthread -o "build/release/bench/$name"
    "build/release/bench/$name" "$@"
done
