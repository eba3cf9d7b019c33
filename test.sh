#!/usr/bin/env bash
# Builds Nestward natively, with sanitizers and for Windows, and runs every test natively and under Wine.
set -uo pipefail
source "$(dirname "$0")/scripts/setup.sh"
cd "$NESTWARD_ROOT"

install_missing_packages || { echo "could not install the build tools" >&2; exit 1; }

failed=0
for preset in native native-asan windows; do
    say "building $preset"
    build_preset "$preset" || { echo "build $preset failed" >&2; exit 1; }
done

for preset in native native-asan; do
    say "testing $preset"
    UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --preset "$preset" || failed=1
done

trap stop_display EXIT
start_display
say "testing windows (Wine, display $DISPLAY)"
ctest --preset windows || failed=1
[ -x scripts/screenshot.sh ] && { scripts/screenshot.sh || failed=1; }
stop_display
trap - EXIT

if [ $failed -ne 0 ]; then echo "SOME TESTS FAILED" >&2; exit 1; fi
say "all tests passed"
