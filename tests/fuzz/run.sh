#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded,
# repeatable number of inputs from its seed corpus.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
read -r -a qt_flags <<< "$(pkg-config --cflags --libs Qt5Core)"

build() {
    local target=$1
    shift
    clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$source_dir" "$source_dir/tests/fuzz/$target.cpp" "$@" "${qt_flags[@]}" -o "$work/$target"
}

build fuzz_startmode "$source_dir/app/startmode.cpp"
build fuzz_settings "$source_dir/render/scenesettings.cpp"

# Reading and writing a file per input is slow: fewer runs for the settings.
declare -A runs=([fuzz_startmode]=200000 [fuzz_settings]=4000)
for target in fuzz_startmode fuzz_settings; do
    corpus="$work/corpus-$target"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$source_dir/tests/fuzz/corpus/${target#fuzz_}/"* "$corpus/"
    echo "== $target"
    ASAN_OPTIONS=detect_leaks=0 "$work/$target" -seed=1 -runs="${runs[$target]}" -max_len=4096 \
        "$corpus" > "$work/$target.log" 2>&1 || { cat "$work/$target.log"; exit 1; }
    tail -n 1 "$work/$target.log"
done
