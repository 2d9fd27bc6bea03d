#!/usr/bin/env bash
# Checks the Windows side of the program with the MinGW-w64 cross tools and
# Wine: the compiled icon and version resources, and the Win32 host window
# functions of the preview run as a real Windows program.
# Usage: check.sh SOURCE_FOLDER
# Exits 77 (skipped) only when the cross tools are not installed.
set -euo pipefail

source_dir=$(cd "${1:?usage: check.sh SOURCE_FOLDER}" && pwd)
here="$source_dir/tests/windows"
skipped=77

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

step() {
    echo "== $*"
}

for tool in x86_64-w64-mingw32-windres x86_64-w64-mingw32-g++; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit $skipped; }
done

# Debian's wine64 package alone puts its loader outside PATH.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || fail "Wine is not installed (package wine64)"
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

source "$source_dir/tools/scripts/display.sh"
work=$(mktemp -d)
cleanup() {
    if [ -d "$work/prefix" ]; then
        WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
    fi
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

step "Compiling packaging/windows/velmora.rc"
x86_64-w64-mingw32-windres -O res "$source_dir/packaging/windows/velmora.rc" -o "$work/velmora.res" \
    || fail "windres could not compile packaging/windows/velmora.rc"

step "Checking the icon group and the version record"
python3 "$here/rescheck.py" "$work/velmora.res" || fail "the compiled resources are not as they should be"

step "Building the host window check"
x86_64-w64-mingw32-g++ -std=c++17 -static -Wall -Wextra -Wpedantic -Werror -I"$source_dir" \
    "$source_dir/platform/hostwindow_win32.cpp" "$here/hostwindowcheck.cpp" \
    -o "$work/hostwindowcheck.exe" -luser32 \
    || fail "the Win32 host window functions did not compile and link"

step "Running the host window check under Wine"
# A private X server: Wine's windows stay off everyone else's display.
start_virtual_display -screen 0 1024x768x24 || fail "the virtual X server did not start"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Setting up a fresh prefix takes Wine a minute or two.
timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || fail "Wine could not set up its prefix"
timeout 120 "$wine" "$work/hostwindowcheck.exe" || fail "the host window check did not pass under Wine"
