# Bounded waits for the scripts: what the tests' polling helper is in C++.
# wait_until SECONDS COMMAND...   runs COMMAND every 0.2 s until it succeeds
# or SECONDS have passed; the status of its last run.
wait_until() {
    local deadline=$(( $(date +%s) + $1 ))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
