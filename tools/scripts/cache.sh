# What the scripts keep between runs, outside the work tree: the static Qt
# for Windows and the roots of other Debian releases.
VELMORA_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/velmora7"
