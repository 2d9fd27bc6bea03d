# Installs the Debian packages named, when any of them is missing.
# Sourced by run.sh and test.sh.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools
                libgl-dev libxcb1-dev libgl1-mesa-dri)
DISPLAY_PACKAGES=(xvfb xauth xdotool xclip x11-utils)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows checks: MinGW-w64 cross compiler and resource compiler, Wine.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 python3)

# Starts a virtual X server on a free display and exports DISPLAY.
# The server ends with the calling shell.
start_virtual_display() {
    local number=$(( 90 + RANDOM % 400 ))
    while [ -e "/tmp/.X${number}-lock" ]; do number=$(( number + 1 )); done
    Xvfb ":$number" -noreset -dpi 96 -screen 0 "${1:-1280x720x24}" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT
    export DISPLAY=":$number"
    local tries
    for tries in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "The virtual X server did not start" >&2
    return 1
}

configure_and_build() {
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    [ -f build/CMakeCache.txt ] || cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build build --parallel "$(nproc)"
}
