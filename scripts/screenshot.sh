#!/usr/bin/env bash
# Takes pictures of the planner's main window under Xvfb and Wine: build/screenshots/planner.png at the start
# and build/screenshots/results.png on the Results tab.
# Uses the display and Wine prefix of the caller (test.sh) when DISPLAY and WINEPREFIX are set, else its own.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
    start_display
    trap stop_display EXIT
fi
bin="$NESTWARD_ROOT/build/windows/bin"
[ -f "$bin/win32_tests.exe" ] && [ -f "$bin/kqpnr16.exe" ] || { echo "screenshot: build the windows preset first" >&2; exit 1; }
out="$NESTWARD_ROOT/build/screenshots"
mkdir -p "$out"
rm -f "$out/planner.png" "$out/results.png"

# Wine draws the window frames itself (there is no window manager on the display).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1

# ImageMagick's own tools (a stand-in named convert may come first in PATH).
im_convert=/usr/bin/convert; [ -x "$im_convert" ] || im_convert=convert
im_import=/usr/bin/import; [ -x "$im_import" ] || im_import=import

exchange=$(mktemp -d)
NESTWARD_SCREENSHOT_DIR=$(winepath -w "$exchange" 2>/dev/null) \
    wine "$bin/win32_tests.exe" --gtest_also_run_disabled_tests \
    --gtest_filter='Win32Planner.DISABLED_ShowsAScenarioForAScreenshot' >"$exchange/driver.log" 2>&1 &
driver=$!
for _ in $(seq 600); do [ -f "$exchange/ready" ] && break; kill -0 "$driver" 2>/dev/null || break; sleep 0.1; done
status=0
if [ -f "$exchange/ready" ]; then
    geometry=$(tr -d '\r\n' <"$exchange/ready")
    "$im_import" -window root "$exchange/screen.png" && "$im_convert" "$exchange/screen.png" -crop "$geometry" +repage "$out/planner.png" || status=1
else
    echo "screenshot: the planner's window did not show" >&2
    cat "$exchange/driver.log" >&2
    status=1
fi
touch "$exchange/done"
if [ $status -eq 0 ]; then
    for _ in $(seq 600); do [ -f "$exchange/ready2" ] && break; kill -0 "$driver" 2>/dev/null || break; sleep 0.1; done
    if [ -f "$exchange/ready2" ]; then
        geometry=$(tr -d '\r\n' <"$exchange/ready2")
        "$im_import" -window root "$exchange/screen2.png" &&
            "$im_convert" "$exchange/screen2.png" -crop "$geometry" +repage "$out/results.png" || status=1
    else
        echo "screenshot: the Results tab did not show" >&2
        status=1
    fi
fi
touch "$exchange/done2"
wait "$driver" 2>/dev/null
if [ $status -eq 0 ]; then
    for picture in planner results; do
        colours=$("$im_convert" "$out/$picture.png" -format '%k' info: 2>/dev/null || echo 0)
        if [ "${colours:-0}" -le 1 ]; then
            echo "screenshot: $out/$picture.png is blank" >&2
            status=1
        else
            say "screenshot of the $picture: $out/$picture.png ($colours colours)"
        fi
    done
fi
rm -rf "$exchange"

# The graph pane's pictures that the Wine tests saved: one PNG each, none of them blank.
for bmp in "$out"/graph-tab*.bmp; do
    [ -f "$bmp" ] || continue
    png="${bmp%.bmp}.png"
    "$im_convert" "$bmp" "$png" || { status=1; continue; }
    colours=$("$im_convert" "$png" -format '%k' info: 2>/dev/null || echo 0)
    if [ "${colours:-0}" -le 1 ]; then
        echo "screenshot: $png is blank" >&2
        status=1
    fi
done
exit $status
