# The system's own Debian archives, as source entries, so that whatever
# mirror or proxy the machine uses also serves Debian's source packages.
# Prints a one-line deb-src entry for every enabled deb entry of
# /etc/apt/sources.list and /etc/apt/sources.list.d (one-line and deb822
# form); the files are only read. APT_SOURCES_ROOT replaces /etc/apt in tests.
system_source_entries() {
    system_archive_entries deb-src
}

# The same archives for another Debian release, as deb entries: each suite
# of the system's own release (bookworm, bookworm-updates, ...) becomes the
# other's (trixie, trixie-updates, ...); archives of no Debian release are
# left out. release_entries RELEASE; OS_RELEASE replaces /etc/os-release.
release_entries() {
    local own
    own=$(. "${OS_RELEASE:-/etc/os-release}" && echo "$VERSION_CODENAME")
    system_archive_entries deb | awk -v own="$own" -v other="$1" '{
        i = 2
        if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
        suite = i + 1
        if ($suite == own || index($suite, own "-") == 1) {
            $suite = other substr($suite, length(own) + 1)
            print
        }
    }'
}

# Every enabled deb entry, in one-line form, as type TYPE.
system_archive_entries() {
    local root=${APT_SOURCES_ROOT:-/etc/apt} file
    for file in "$root/sources.list" "$root"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v type="$1" '{ sub(/#.*/, "") } $1 == "deb" { $1 = type; print }' "$file"
    done
    for file in "$root"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v type="$1" '
            function flush(   i, j, nu, ns, u, s, opt) {
                if (f["types"] ~ /(^| )deb( |$)/ && tolower(f["enabled"]) != "no") {
                    opt = (f["signed-by"] ~ /^\//) ? " [signed-by=" f["signed-by"] "]" : ""
                    nu = split(f["uris"], u, " "); ns = split(f["suites"], s, " ")
                    for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
                        print type opt " " u[i] " " s[j] " " f["components"]
                }
                split("", f); name = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { if (name != "") { sub(/^[ \t]+/, ""); f[name] = f[name] " " $0 }; next }
            {
                name = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                sub(/^[ \t]+/, "", value); sub(/[ \t]+$/, "", value)
                f[name] = value
            }
            END { flush() }' "$file"
    done
}
