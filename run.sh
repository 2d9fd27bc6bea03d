#!/usr/bin/env bash
# Builds the screensaver and runs it: ./run.sh (full screen), ./run.sh /c
# (settings), ./run.sh /p WINDOW-ID (preview inside an X window).
# With no display it runs headless for a few seconds and saves one frame.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/display.sh
source tools/scripts/build.sh

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build release

if [ -n "${DISPLAY:-}" ]; then
    exec build/Velmora7 "${@:-/s}"
fi

ensure_packages "${DISPLAY_PACKAGES[@]}"
start_virtual_display -screen 0 1280x720x24
trap stop_virtual_display EXIT
build/Velmora7 "${@:-/s}" &
saver=$!
sleep 4
xdotool key s
sleep 1
frame="$PWD/build/frame.png"
xclip -selection clipboard -t image/png -o > "$frame"
xdotool key Escape
wait "$saver" || true
echo "$frame"
