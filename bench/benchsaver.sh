# What the benchmarks share: a scratch folder the saver's copy runs from,
# with an empty configuration folder so that it takes the settings file
# beside it; Mesa's software OpenGL; a virtual display's helpers; and what
# the running saver ($saver) has used: its processor time and the frames
# Mesa's heads-up display counted into $work/hud (dumped, never drawn).
# Sourced by the scripts in bench/ once they have set `build`.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/scripts/display.sh"
work=$(mktemp -d)
# The saver ends before its display does.
trap 'kill "${saver:-}" 2>/dev/null && wait "$saver" 2>/dev/null; stop_virtual_display; rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/runtime" "$work/hud"
chmod 700 "$work/runtime"
cp "$build/Velmora7" "$work/Velmora7"

ticks=$(getconf CLK_TCK)
# utime and stime, after the command's name, which may hold spaces.
cpu_ticks() { sed 's/.*) //' "/proc/$saver/stat" | awk '{ print $12 + $13 }'; }
frames() { awk '{ sum += $1 } END { printf "%.0f", sum }' "$work/hud/fps" 2>/dev/null || echo 0; }
milliseconds() { echo $(( $(date +%s%N) / 1000000 )); }
# Mesa's frame counter for the saver's environment.
hud=(GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=1 GALLIUM_HUD_DUMP_DIR="$work/hud")
