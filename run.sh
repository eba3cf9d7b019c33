#!/usr/bin/env bash
# Starts the planner: installs what is missing, builds it, and runs it (under Wine on Linux) with a data folder
# of its own under build/run-data, whose first start creates the folder tree and opens the example scenario.
set -uo pipefail
source "$(dirname "$0")/scripts/setup.sh"
cd "$NESTWARD_ROOT"

case "$(uname -s)" in
MINGW* | MSYS* | CYGWIN*)
    build_preset windows || { echo "the build failed" >&2; exit 1; }
    exec "$NESTWARD_ROOT/build/windows/bin/kqpnr16.exe" "$@"
    ;;
esac

install_missing_packages || { echo "could not install the build tools" >&2; exit 1; }
say "building the planner"
build_preset windows || { echo "the build failed" >&2; exit 1; }

# On a desktop the planner shows on its display; on a machine without one it runs on a private Xvfb display.
own_display=0
if [ -z "${DISPLAY:-}" ]; then
    start_display
    wineserver -k >/dev/null 2>&1
    own_display=1
fi
trap stop_display EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A Wine prefix of the planner's own (the tests keep theirs): its user's documents folder is build/run-data, so
# the planner's first start creates its folder tree there (KQSoftware\kqvault) and opens the example scenario.
export WINEPREFIX="$NESTWARD_ROOT/build/run-prefix"
wineserver -p </dev/null >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    say "creating the planner's Wine prefix"
    wineboot -i </dev/null >/dev/null 2>&1
else
    wineboot </dev/null >/dev/null 2>&1
fi
mkdir -p "$NESTWARD_ROOT/build/run-data"
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
if [ "$(readlink -f "$documents" 2>/dev/null)" != "$(readlink -f "$NESTWARD_ROOT/build/run-data")" ]; then
    rm -rf "$documents"
    ln -s "$NESTWARD_ROOT/build/run-data" "$documents"
fi
# Printing goes to a file printer, the prefix's default: each job's PostScript goes to build/run-data/printed.ps.
install_file_printer "$NESTWARD_ROOT/build/run-data/printed.ps" ||
    echo "the planner's Wine prefix has no printer: printing will not work" >&2
# No window manager runs on a private display: Wine draws the window frames itself there and manages no window
# (a managed window that hides would wait for a window manager to withdraw it).
window_manager=Y
[ $own_display -eq 1 ] && window_manager=N
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d $window_manager /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d $window_manager /f >/dev/null 2>&1
say "starting the planner on display $DISPLAY (data folder build/run-data); close its window to end"
# Started from its data folder, so nothing it writes to its current folder lands in the source tree.
cd "$NESTWARD_ROOT/build/run-data"
wine "$NESTWARD_ROOT/build/windows/bin/kqpnr16.exe" "$@"
