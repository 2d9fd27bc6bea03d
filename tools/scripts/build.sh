# Building: configures a preset's tree once, then builds it incrementally.
# configure_and_build [PRESET [TARGET...]]   (release and every target by
# default). Each preset's folder is its binaryDir in CMakePresets.json.

# The folder of a configure preset, relative to the source tree.
preset_folder() {
    awk -v name="$1" '
        /"name":/ { found = ($0 ~ "\"name\": *\"" name "\"") }
        found && /"binaryDir":/ { sub(/.*"binaryDir": *"(\$\{sourceDir\}\/)?/, ""); sub(/".*/, ""); print; exit }
    ' "$(dirname "${BASH_SOURCE[0]}")/../../CMakePresets.json"
}

configure_and_build() {
    local preset=${1:-release}
    local folder targets=()
    folder=$(preset_folder "$preset")
    [ -n "$folder" ] || { echo "No preset named $preset" >&2; return 1; }
    [ $# -gt 1 ] && targets=(--target "${@:2}")
    [ -f "$folder/CMakeCache.txt" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "$(nproc)" "${targets[@]}"
}
