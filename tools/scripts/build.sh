# Building through CMake's presets: CMakePresets.json names each preset's
# tree, and CMake alone reads it.

# Configures a preset's tree and prints its folder. Quick once the tree
# exists, and it takes in any change to the preset or to what the preset
# takes from the environment.
configure_preset() {
    local output
    output=$(cmake --preset "$1") || { printf '%s\n' "$output" >&2; return 1; }
    sed -n 's/^-- Build files have been written to: //p' <<<"$output"
}

# Builds a preset's tree incrementally: build_preset PRESET [TARGET...],
# every target when none is given.
build_preset() {
    local targets=()
    [ $# -gt 1 ] && targets=(--target "${@:2}")
    cmake --build --preset "$1" --parallel "$(nproc)" "${targets[@]}"
}

# configure_and_build [PRESET [TARGET...]]: both, for release and every
# target by default.
configure_and_build() {
    configure_preset "${1:-release}" >/dev/null
    build_preset "${1:-release}" "${@:2}"
}
