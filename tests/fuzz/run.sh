#!/usr/bin/env bash
# Runs one built fuzzer from a copy of its seed corpus for a bounded,
# repeatable number of inputs: run.sh FUZZER SEED-CORPUS RUNS
set -euo pipefail
fuzzer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2"/* "$work/"
ASAN_OPTIONS=detect_leaks=0 "$fuzzer" -seed=1 -runs="$3" -max_len=4096 "$work" > "$work.log" 2>&1 \
    || { cat "$work.log"; rm -f "$work.log"; exit 1; }
tail -n 1 "$work.log"
rm -f "$work.log"
