#!/usr/bin/env bash
# Times the planner as a user meets it under Wine and Xvfb, on the shipped Example6 scenario at its default window
# size: start-up to the painted Summary tab, the tab switches with the Results tab shown, the report viewers, the
# print dialog of Print Results Screen, the graph viewer's start, Run Again in the Results pane and Exit. Prints
# one "timing:" line per figure (seconds, from the posted command to the window it shows). Nothing is checked.
# Needs the windows build. Uses the display and Wine prefix of the caller when DISPLAY and WINEPREFIX are set.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
    start_display
    trap stop_display EXIT
fi
bin="$NESTWARD_ROOT/build/windows/bin"
[ -f "$bin/win32_tests.exe" ] && [ -f "$bin/kqpnr16.exe" ] || { echo "planner_timings: build the windows preset first" >&2; exit 1; }
cd "$bin"
wine win32_tests.exe --gtest_also_run_disabled_tests \
    --gtest_filter='Win32PlannerTimings.DISABLED_TimesTheCommandsOnExample6' 2>/dev/null | grep -E '^(timing|rows):'
