# The wlroots protocols the Wayland tests speak to sway (its virtual
# pointer), from Debian's wlroots source package: no binary package ships
# their descriptions. Kept in the cache, and complete once its stamp is
# written.
# ensure_wlr_protocols   prints the folder of the protocols' XML files
# export_wlr_protocols   names it to the build in VELMORA_WLR_PROTOCOLS

source "$(dirname "${BASH_SOURCE[0]}")/debiansource.sh"

ensure_wlr_protocols() {
    local version folder work status=0
    version=$(private_apt apt-cache showsrc wlroots | awk '/^Version:/ {print $2}' | sort -V | tail -n 1)
    [ -n "$version" ] || { echo "The system's Debian archives offer no wlroots source package" >&2; return 1; }
    folder="$VELMORA_CACHE/wlr-protocols-$version"
    if [ ! -e "$folder.complete" ]; then
        work=$(mktemp -d)
        (cd "$work" && fetch_debian_source "wlroots=$version" >&2) || status=$?
        if [ "$status" -eq 0 ]; then
            rm -rf "$folder"
            mkdir -p "$folder"
            cp "$work"/source/protocol/wlr-*.xml "$folder"/ && touch "$folder.complete" || status=$?
        fi
        rm -rf "$work"
        [ "$status" -eq 0 ] || { echo "The wlroots source package $version could not be unpacked" >&2; return 1; }
    fi
    echo "$folder"
}

export_wlr_protocols() {
    VELMORA_WLR_PROTOCOLS=$(ensure_wlr_protocols)
    export VELMORA_WLR_PROTOCOLS
}
