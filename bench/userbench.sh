#!/usr/bin/env bash
# The screensaver as a user runs it, per scene and screen size: peak memory
# of the process with one full-screen window, and the time from a key press
# to the end of the process while the scene renders.
# Usage: bench/userbench.sh [build-folder]   (Xvfb and xdotool must exist)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/benchsaver.sh"

echo "| Scene | Screen | Peak memory (MiB) | Key to exit (ms) |"
echo "|---|---|---:|---:|"
mapfile -t names < <(QT_QPA_PLATFORM=offscreen "$build/tools/velmora-frame" --list)
for size in 640x360 1280x720 1920x1080; do
    start_virtual_display -screen 0 "${size}x24"
    for mode in "${!names[@]}"; do
        printf '[General]\nMode=%d\n' "$mode" > "$work/Velmora.ini"
        "$work/Velmora7" /s &
        saver=$!
        until xdotool search --onlyvisible --pid "$saver" >/dev/null 2>&1; do sleep 0.1; done
        sleep 4 # well into rendering
        peak=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$saver/status")
        start=$(milliseconds)
        xdotool key q
        wait "$saver"
        echo "| ${names[$mode]} | $size | $peak | $(( $(milliseconds) - start )) |"
    done
    stop_virtual_display
done
