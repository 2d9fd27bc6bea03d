#!/usr/bin/env bash
# The screensaver left running: /s on a 1280x720 screen for the given
# minutes, with a line a minute of its resident memory (VmRSS), the growth
# since the first minute, the frames drawn and the processor time a frame
# took (all threads, Mesa's included). Frames are counted by Mesa's own
# heads-up display, dumped to a file and never drawn.
# Usage: bench/soak.sh [minutes] [scene] [build-folder]
#        (defaults: 10, the default scene, build; Xvfb must exist)
set -euo pipefail
minutes=${1:-10}
scene=${2:-}
build=$(cd "${3:-build}" && pwd)
source "$(dirname "$0")/benchsaver.sh"

start_virtual_display -screen 0 1280x720x24
arguments=(/s)
[ -z "$scene" ] || arguments+=(--scene "$scene")
env "${hud[@]}" "$work/Velmora7" "${arguments[@]}" &
saver=$!

resident() { awk '/VmRSS/ { print $2 }' "/proc/$saver/status"; }

echo "| Minute | VmRSS (kB) | Growth (kB) | Frames | Processor ms/frame |"
echo "|---:|---:|---:|---:|---:|"
first=
last_ticks=$(cpu_ticks)
last_frames=0
for minute in $(seq "$minutes"); do
    sleep 60
    kill -0 "$saver" 2>/dev/null || { echo "soak.sh: the saver ended before minute $minute" >&2; exit 1; }
    rss=$(resident)
    first=${first:-$rss}
    now_ticks=$(cpu_ticks)
    now_frames=$(frames)
    drawn=$((now_frames - last_frames))
    per_frame=$(awk -v t=$((now_ticks - last_ticks)) -v hz="$ticks" -v n="$drawn" \
        'BEGIN { if (n > 0) printf "%.1f", 1000 * t / hz / n; else print "-" }')
    echo "| $minute | $rss | $((rss - first)) | $drawn | $per_frame |"
    last_ticks=$now_ticks
    last_frames=$now_frames
done
