#!/usr/bin/env bash
# What ending and storing cost the real program: the dialog's OK after a
# change with large settings files (from the key to the end of the process,
# the store included), the processor time of a preview whose host window is
# unmapped, and the time from another program destroying a window of ours
# to the end of the process.
# Usage: bench/endbench.sh [build-folder]   (Xvfb and xdotool must exist)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/benchsaver.sh"
start_virtual_display -screen 0 800x600x24

window_of() { until xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1; do sleep 0.1; done; }

echo "| Settings file | OK to the end of the process (ms) |"
echo "|---|---:|"
line='; a long comment an administrator left, line after line'
for megabytes in 1 5; do
    head -c $(( megabytes << 20 )) < <(yes "$line") > "$work/Velmora.ini"
    printf '\n[General]\nMode=2\n' >> "$work/Velmora.ini"
    "$work/Velmora7" &
    saver=$!
    xdotool windowfocus --sync "$(window_of "$saver")" key Up
    sleep 1
    start=$(milliseconds)
    xdotool key Return
    wait "$saver"
    echo "| $megabytes MB of comments | $(( $(milliseconds) - start )) |"
done
rm -f "$work/Velmora.ini"

echo
echo "| Preview of 320x200 | Cores busy over 5 s |"
echo "|---|---:|"
coproc host { "$build/tests/programs/velmora-testhost" 320x200; }
read -r id <&"${host[0]}"
"$work/Velmora7" /p "$id" &
saver=$!
sleep 8 # well into drawing
for state in shown unmapped; do
    [ "$state" = unmapped ] && xdotool windowunmap --sync "$id" && sleep 2
    before=$(cpu_ticks)
    sleep 5
    echo "| host $state | $(awk -v t="$(( $(cpu_ticks) - before ))" -v hz="$ticks" 'BEGIN { printf "%.3f", t / hz / 5 }') |"
done
kill "$saver"
wait "$saver" || true
exec {host[1]}>&-

echo
echo "| Window destroyed by another program | To the end of the process (ms) |"
echo "|---|---:|"
for mode in /s dialog; do
    if [ "$mode" = /s ]; then "$work/Velmora7" /s & else "$work/Velmora7" & fi
    saver=$!
    window=$(window_of "$saver")
    sleep 4
    start=$(milliseconds)
    xdotool windowclose "$window"
    wait "$saver" || true
    echo "| $mode | $(( $(milliseconds) - start )) |"
done
saver=
