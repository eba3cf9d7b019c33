#!/usr/bin/env bash
# Takes pictures of the planner's main window under Xvfb and Wine: build/screenshots/planner.png, and
# accounts.png, scenario.png and results.png on those tabs; turns the pictures the Wine tests saved into PNGs.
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

# Wine draws the window frames itself (there is no window manager on the display).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1

# ImageMagick's own tools (a stand-in named convert may come first in PATH).
im_convert=/usr/bin/convert; [ -x "$im_convert" ] || im_convert=convert
im_import=/usr/bin/import; [ -x "$im_import" ] || im_import=import

# take NAME TAB: the planner on a small scenario, showing tab TAB (0 the start, 1 Accounts, 2 Scenario, 3
# Results), saved as NAME.png.
take() {
    local name=$1 tab=$2 exchange status=0
    rm -f "$out/$name.png"
    exchange=$(mktemp -d)
    NESTWARD_SCREENSHOT_DIR=$(winepath -w "$exchange" 2>/dev/null) NESTWARD_SCREENSHOT_TAB=$tab \
        wine "$bin/win32_tests.exe" --gtest_also_run_disabled_tests \
        --gtest_filter='Win32Planner.DISABLED_ShowsAScenarioForAScreenshot' >"$exchange/driver.log" 2>&1 &
    local driver=$!
    for _ in $(seq 600); do [ -f "$exchange/ready" ] && break; kill -0 "$driver" 2>/dev/null || break; sleep 0.1; done
    if [ -f "$exchange/ready" ]; then
        local geometry
        geometry=$(tr -d '\r\n' <"$exchange/ready")
        "$im_import" -window root "$exchange/screen.png" &&
            "$im_convert" "$exchange/screen.png" -crop "$geometry" +repage "$out/$name.png" || status=1
    else
        echo "screenshot: the planner's window did not show" >&2
        cat "$exchange/driver.log" >&2
        status=1
    fi
    touch "$exchange/done"
    wait "$driver" 2>/dev/null
    if [ $status -eq 0 ]; then
        local colours
        colours=$("$im_convert" "$out/$name.png" -format '%k' info: 2>/dev/null || echo 0)
        if [ "${colours:-0}" -le 1 ]; then
            echo "screenshot: $out/$name.png is blank" >&2
            status=1
        else
            say "screenshot of the planner: $out/$name.png ($colours colours)"
        fi
    fi
    rm -rf "$exchange"
    return $status
}

status=0
take planner 0 || status=1
take accounts 1 || status=1
take results 3 || status=1
take scenario 2 || status=1

# The pictures the Wine tests saved (graph pane, start pane, calculator dialogs, schedule windows, the two
# plotters, the Rule 72(t) calculator): one PNG each, none blank.
for bmp in "$out"/*.bmp; do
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
