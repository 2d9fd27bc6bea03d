#!/usr/bin/env bash
# What a user sees of each scene, full screen on screens of three sizes,
# with the render scale free and pinned at 1: frames shown a second,
# processor time of the whole process a second (in cores) and the scale
# the window settled on. Each run is measured after its first 5 s.
# Frames are counted by Mesa's own heads-up display, dumped to a file and
# never drawn; the scale is what the program logs when it changes.
# On sway a third run has the outputs powered off, as the idle daemon has
# them, where the compositor can: nobody sees a frame then.
# Usage: bench/scalebench.sh [seconds] [build-folder] [x|sway]
#        (defaults: 10, build, x: Xvfb must exist; sway: a headless sway,
#        with Qt's Wayland platform, instead of Xvfb)
set -euo pipefail
seconds=${1:-10}
build=$(cd "${2:-build}" && pwd)
server=${3:-x}
source "$(dirname "$0")/benchsaver.sh"
source "$(dirname "$0")/../tools/scripts/compositor.sh"
export XDG_CACHE_HOME="$work/cache"
as_user=()
runs=(auto 1)
# The compositor's user reads the saver's copy and writes its caches and
# counts.
if [ "$server" = sway ]; then
    mkdir -p "$XDG_CACHE_HOME"
    chmod 755 "$work"
    chmod 777 "$work/hud" "$XDG_CACHE_HOME"
    trap 'kill "${saver:-}" 2>/dev/null && wait "$saver" 2>/dev/null; stop_headless_sway; rm -rf "$work"' EXIT
    runs+=("outputs off")
fi

echo "Load before: $(uptime)"
echo "| Scene | Screen | Scale | Frames/s | Cores | Scale chosen |"
echo "|---|---|---|---:|---:|---:|"
mapfile -t names < <(QT_QPA_PLATFORM=offscreen "$build/tools/velmora-frame" --list)
for size in 1280x720 1920x1080 3840x2160; do
    if [ "$server" = sway ]; then start_headless_sway "$size"; else start_virtual_display -screen 0 "${size}x24"; fi
    for mode in "${!names[@]}"; do
        for run in "${runs[@]}"; do
            pinned=${run/outputs off/auto}
            rm -rf "$work/hud" && mkdir -m 777 "$work/hud"
            printf '[General]\nMode=%d\n' "$mode" > "$work/Velmora.ini"
            env "${hud[@]}" VELMORA_RENDER_SCALE=$pinned QT_LOGGING_RULES=velmora.scale.debug=true \
                "${as_user[@]}" "$work/Velmora7" /s 2>"$work/log" &
            saver=$!
            sleep 5
            if [ "$run" = "outputs off" ]; then
                power_headless_outputs off
                sleep 1
                ! headless_outputs_powered || run="outputs kept on by the compositor"
            fi
            first_ticks=$(cpu_ticks)
            first_frames=$(frames)
            sleep "$seconds"
            last_ticks=$(cpu_ticks)
            last_frames=$(frames)
            kill "$saver" && wait "$saver" || true
            saver=
            [ "$pinned" = "$run" ] || power_headless_outputs on
            chosen=$(sed -n 's/.*scale \([0-9.]*\):.*/\1/p' "$work/log" | tail -n 1)
            [ "$pinned" = auto ] || chosen=$pinned
            awk -v scene="${names[$mode]}" -v size="$size" -v s="$seconds" \
                -v run="$run" -v f=$((last_frames - first_frames)) -v t=$((last_ticks - first_ticks)) -v hz="$ticks" \
                -v chosen="${chosen:-1}" \
                'BEGIN { printf "| %s | %s | %s | %.1f | %.2f | %s |\n", scene, size, run, f / s, t / hz / s, chosen }'
        done
    done
    if [ "$server" = sway ]; then stop_headless_sway; else stop_virtual_display; fi
done
echo "Load after: $(uptime)"
