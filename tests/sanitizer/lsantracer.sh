#!/bin/sh
# Runs a test under the sanitizers. LeakSanitizer's own stop-the-world
# tracer now and then crashes as a test ends ("Tracer caught signal 11"), a
# known fault of the sanitizer's, not of the code it checks: when that alone
# ended the run, it says so and runs the test once more, and the second run
# decides.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
"$@" >"$output" 2>&1 || status=$?
cat "$output"
if [ "$status" -ne 0 ] && grep -q "^Tracer caught signal" "$output" \
    && grep -q "LeakSanitizer has encountered a fatal error" "$output" && ! grep -q "^FAIL!" "$output"; then
    echo "LeakSanitizer's tracer crashed as the test ended, a fault of the sanitizer's own: running the test once more"
    "$@"
    exit $?
fi
exit "$status"
