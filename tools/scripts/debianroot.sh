# A minimal root of another Debian release, made by debootstrap from the
# archives the system's own apt configuration names and kept in the cache,
# so that a second run only brings its clone up to date and builds what
# changed. Sourced by test.sh; debootstrap, chroot and mounts need root.
#
# Everything mounted for the root is mounted in a mount and PID namespace of
# its own: when the command ends, however it ends, the kernel ends every
# process left inside and takes the mounts away with the namespace, so none
# is ever left behind.

source "$(dirname "${BASH_SOURCE[0]}")/aptsources.sh"
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

debian_root_folder() {
    echo "$VELMORA_CACHE/debian-$1"
}

# in_namespace COMMAND...: the command in a fresh mount and PID namespace.
# unshare ignores the signals that end a run, so the caller ends it itself:
# killed, unshare kills the namespace's first process, and with it go every
# other process and every mount inside.
in_namespace() {
    unshare --mount --pid --fork --kill-child --propagation private -- "$@" &
    local namespace=$! status=0
    trap "kill -KILL $namespace 2>/dev/null; exit 143" INT TERM HUP
    wait "$namespace" || status=$?
    trap - INT TERM HUP
    return "$status"
}

# Whether a finished root of the release is in the cache.
debian_root_kept() {
    [ -f "$(debian_root_folder "$1").complete" ]
}

# Fails when anything is mounted at or below the folder, as seen from here.
nothing_mounted_in() {
    local mounted
    mounted=$(findmnt -rn -o TARGET | awk -v root="$1" '$0 == root || index($0, root "/") == 1')
    [ -z "$mounted" ] && return 0
    echo "Still mounted inside $1: $mounted" >&2
    return 1
}

# Makes the release's root unless a finished one is cached; an unfinished
# one is made afresh.
ensure_debian_root() {
    local release=$1 root
    debian_root_kept "$release" && return 0
    root=$(debian_root_folder "$release")
    local entries mirror
    entries=$(release_entries "$release")
    mirror=$(awk -v release="$release" '{ sub(/^deb (\[[^]]*\] )?/, "") } $2 == release { print $1; exit }' \
        <<<"$entries")
    [ -n "$mirror" ] || { echo "The system's apt configuration names no Debian archive for $release" >&2; return 1; }
    nothing_mounted_in "$root"
    rm -rf "$root"
    mkdir -p "$root"
    echo "Making a Debian $release root in $root from $mirror"
    in_namespace debootstrap --variant=minbase --include=git "$release" "$root" "$mirror"
    echo "$entries" > "$root/etc/apt/sources.list"
    touch "$root.complete"
}

# Brings /root/velmora inside the root to this work tree's state: its
# commit with the changes to its tracked files. Build trees stay, so builds
# there are incremental.
update_root_clone() {
    local root=$1 tree=$2
    local clone="$root/root/velmora" commit
    [ -d "$clone/.git" ] || git clone -q --no-checkout "$tree" "$clone"
    commit=$(git -C "$tree" stash create)
    [ -n "$commit" ] || commit=$(git -C "$tree" rev-parse HEAD)
    git -C "$tree" push -q -f "$clone" "$commit:refs/heads/tested"
    git -C "$clone" checkout -q -f --detach tested
}

# Inside the namespace: the root becomes a mount point of its own (mount
# propagation can only change on one), gets the kernel's file systems and
# the machine's devices, and runs the command in it.
enter_root() {
    local root=$1
    shift
    mount --bind "$root" "$root"
    mount --make-rprivate "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# run_in_debian_root RELEASE COMMAND...: the command in the release's root,
# from the clone of this work tree.
run_in_debian_root() {
    local release=$1 root tree
    shift
    ensure_debian_root "$release"
    root=$(debian_root_folder "$release")
    tree=$(git rev-parse --show-toplevel)
    update_root_clone "$root" "$tree"
    in_namespace bash -c "$(declare -f enter_root); enter_root \"\$@\"" enter_root \
        "$root" /bin/bash -c 'cd /root/velmora && exec "$@"' command "$@"
}
