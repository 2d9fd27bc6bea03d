# Debian's source packages, from the archives the system's apt configuration
# names. Sourced by the scripts that build from one.

source "$(dirname "${BASH_SOURCE[0]}")/aptsources.sh"
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

# Debian's source packages come through a private apt configuration made
# from the system's own archives (tools/scripts/aptsources.sh); the system's
# own sources stay as they are. Its lists are fetched again whenever the
# system's archives change. Runs take turns at it.
private_apt() {
    local apt="$VELMORA_CACHE/apt" lock status=0
    mkdir -p "$VELMORA_CACHE"
    exec {lock}>"$apt.lock"
    flock "$lock"
    private_apt_unlocked "$@" || status=$?
    exec {lock}>&-
    return "$status"
}

private_apt_unlocked() {
    local apt="$VELMORA_CACHE/apt"
    local entries
    entries=$(system_source_entries)
    [ -n "$entries" ] || { echo "The system's apt configuration names no Debian archive" >&2; return 1; }
    if [ "$entries" != "$(cat "$apt/sources.list.d/system-src.list" 2>/dev/null)" ]; then
        rm -rf "$apt"
        mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
        echo "$entries" > "$apt/sources.list.d/system-src.list"
    fi
    local options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists")
    [ -n "$(ls "$apt/lists" | grep -v partial)" ] || apt-get "${options[@]}" update -qq >&2
    "$1" "${options[@]}" "${@:2}"
}

# Downloads and unpacks a Debian source package (name=version) into ./source.
fetch_debian_source() {
    private_apt apt-get source --download-only "$1"
    dpkg-source --no-check -x "${1%%=*}"_*.dsc source
}
