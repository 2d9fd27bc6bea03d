# Building: configures a preset's tree once, then builds it incrementally.
# configure_and_build [PRESET]   (release by default; see CMakePresets.json)

preset_folder() {
    case "$1" in
        release) echo build ;;
        *) echo "build-$1" ;;
    esac
}

configure_and_build() {
    local preset=${1:-release}
    local folder
    folder=$(preset_folder "$preset")
    [ -f "$folder/CMakeCache.txt" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "$(nproc)"
}
