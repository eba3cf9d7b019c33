# Shared by test.sh and run.sh: installs what is missing on a Debian machine, builds, and manages the
# Xvfb display and Wine prefix that the Windows programs run in. Source it; it defines functions only.

NESTWARD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NESTWARD_PACKAGES=(cmake ninja-build g++ googletest mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth
                   imagemagick x11-apps clang)

say() { printf '== %s\n' "$*"; }

install_missing_packages() {
    local missing=()
    for p in "${NESTWARD_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
}

# build_preset NAME: configure (once) and build one of the presets of CMakePresets.json.
build_preset() {
    local preset=$1
    (cd "$NESTWARD_ROOT" &&
        { [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >"build-$preset.log" 2>&1 || { cat "build-$preset.log"; return 1; }; } &&
        rm -f "build-$preset.log" &&
        cmake --build --preset "$preset" -j "$(nproc)") 
}

# start_display: a private Xvfb display and the Wine prefix under build/, started here and stopped by stop_display.
start_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    NESTWARD_XVFB_PID=$!
    export DISPLAY=":$n"
    export WINEPREFIX="$NESTWARD_ROOT/build/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    # The server and Wine's own services start here, with their output to /dev/null: started later by a test
    # program they would inherit ctest's output pipe and keep it open after the tests end.
    wineserver -p </dev/null >/dev/null 2>&1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        say "creating the Wine prefix"
        wineboot -i </dev/null >/dev/null 2>&1
    else
        wineboot </dev/null >/dev/null 2>&1
    fi
    leave_windows_unmanaged
    # The tests print to a file printer; the file's Unix path is theirs to read.
    unset NESTWARD_PRINT_FILE
    if install_file_printer "$NESTWARD_ROOT/build/printed/nestward.ps"; then
        export NESTWARD_PRINT_FILE="$NESTWARD_ROOT/build/printed/nestward.ps"
    else
        echo "the Wine prefix has no file printer: the printing tests are skipped" >&2
    fi
}

# leave_windows_unmanaged: the display has no window manager, so Wine's X11 driver is told to manage no window
# itself (it then draws the frames and sets the focus on its own). A managed window that hides waits for a
# window manager to withdraw it, two seconds for nothing on this display: a message box answered, a dialog
# closed. Set once in the prefix's registry (the value is looked up in the saved registry first).
leave_windows_unmanaged() {
    local key='HKCU\Software\Wine\X11 Driver'
    if ! sed -n '/^\[Software\\\\Wine\\\\X11 Driver\]/,/^\[/p' "$WINEPREFIX/user.reg" 2>/dev/null |
        grep -q '^"Managed"="N"'; then
        wine reg add "$key" /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 ||
            echo "could not set the X11 driver's Managed value in the Wine prefix" >&2
    fi
}

# install_file_printer UNIX_PATH: makes "Nestward File Printer", which writes each print job as PostScript to
# UNIX_PATH, the default printer of the current Wine prefix (add_file_printer of the Windows build), unless the
# prefix has it so already.
install_file_printer() {
    local output=$1 tool="$NESTWARD_ROOT/build/windows/bin/add_file_printer.exe" port current device
    mkdir -p "$(dirname "$output")"
    port=$(winepath -w "$output" 2>/dev/null | tr -d '\r')
    [ -n "$port" ] || { echo "winepath could not convert $output" >&2; return 1; }
    current=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Print\Printers\Nestward File Printer' /v Port \
        2>/dev/null | tr -d '\r' | sed -n 's/^ *Port *REG_SZ *//p')
    device=$(wine reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device 2>/dev/null |
        tr -d '\r' | sed -n 's/^ *Device *REG_SZ *//p')
    [ "$current" = "$port" ] && [ "${device%%,*}" = "Nestward File Printer" ] && return 0
    [ -f "$tool" ] || { echo "$tool is missing: build the windows preset first" >&2; return 1; }
    wine "$tool" "$port" </dev/null >/dev/null
}

stop_display() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
    [ -n "${NESTWARD_XVFB_PID:-}" ] && kill "$NESTWARD_XVFB_PID" 2>/dev/null && wait "$NESTWARD_XVFB_PID" 2>/dev/null
    NESTWARD_XVFB_PID=""
}
