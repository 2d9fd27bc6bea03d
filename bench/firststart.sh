#!/usr/bin/env bash
# The shader caches at work: the time from the start of /s to its first
# frame on screen, and its memory 5 s in, with the caches off, on a first
# start (empty caches) and on a second start, for each scene on a 1280x720
# screen. The first frame is the one the program logs as shown.
# Usage: bench/firststart.sh [build-folder]   (Xvfb must exist)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/benchsaver.sh"
export QT_LOGGING_RULES=velmora.frames.debug=true

status() { awk -v key="$1:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$saver/status"; }

echo "Load before: $(uptime)"
echo "| Scene | Start | First frame (ms) | VmRSS (MiB) | VmHWM (MiB) |"
echo "|---|---|---:|---:|---:|"
mapfile -t names < <(QT_QPA_PLATFORM=offscreen "$build/tools/velmora-frame" --list)
start_virtual_display -screen 0 1280x720x24
for mode in "${!names[@]}"; do
    printf '[General]\nMode=%d\n' "$mode" > "$work/Velmora.ini"
    rm -rf "$work/cache"
    for start in "caches off" "first" "second"; do
        caches=()
        [ "$start" != "caches off" ] || caches=(MESA_SHADER_CACHE_DISABLE=true QT_DISABLE_SHADER_DISK_CACHE=1)
        # The last run's log would answer at once.
        rm -f "$work/log"
        began=$(milliseconds)
        env "${caches[@]}" XDG_CACHE_HOME="$work/cache" "$work/Velmora7" /s 2>"$work/log" &
        saver=$!
        until grep -q "first frame shown" "$work/log" 2>/dev/null; do
            kill -0 "$saver" 2>/dev/null || { echo "firststart.sh: the saver ended before its first frame" >&2; exit 1; }
            sleep 0.01
        done
        shown=$(( $(milliseconds) - began ))
        sleep 5
        echo "| ${names[$mode]} | $start | $shown | $(status VmRSS) | $(status VmHWM) |"
        kill "$saver" && wait "$saver" || true
        saver=
    done
done
echo "Load after: $(uptime)"
