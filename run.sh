#!/usr/bin/env bash
# Builds the screensaver and runs it: ./run.sh (full screen), ./run.sh /c
# (settings), ./run.sh /p WINDOW-ID (preview inside an X window).
# With no display it runs the screensaver on a virtual one, copies its frame
# with S as a user would, and prints the path of that frame (a PNG).
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/display.sh
source tools/scripts/build.sh
source tools/scripts/waiting.sh
source tools/scripts/wlrprotocols.sh

ensure_packages "${BUILD_PACKAGES[@]}"
# On Wayland the saver hears the outputs' power through a wlroots protocol.
export_wlr_protocols
folder=$(configure_preset release)
build_preset release Velmora7
program="$folder/Velmora7"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program" "${@:-/s}"
fi

ensure_packages "${DISPLAY_PACKAGES[@]}"
frame="$folder/frame.png"
rm -f "$frame"
saver=
finish() {
    if [ -n "$saver" ]; then
        kill "$saver" 2>/dev/null || true
        wait "$saver" 2>/dev/null || true
    fi
    stop_virtual_display
}
trap finish EXIT
fail() {
    echo "run.sh: $*" >&2
    exit 1
}
start_virtual_display -screen 0 1280x720x24
"$program" /s &
saver=$!

saver_running() { kill -0 "$saver"; }
window_shown() { saver_running && xdotool search --onlyvisible --pid "$saver"; }
clipboard_has_image() { xclip -selection clipboard -t TARGETS -o | grep -qx image/png; }
wait_until 120 window_shown || fail "the screensaver's window did not appear within 120 s"
# S copies the frame on screen; a window still building its first frame
# copies that frame once it is drawn, so on a busy machine this takes a while.
xdotool key s
wait_until 300 clipboard_has_image || fail "no frame reached the clipboard within 300 s of pressing S"
xclip -selection clipboard -t image/png -o > "$frame"
xdotool key Escape
wait_until 60 eval '! saver_running' || fail "the screensaver did not end within 60 s of Escape"
wait "$saver" || fail "the screensaver ended with status $?"
saver=
echo "$frame"
