#!/usr/bin/env bash
# Runs each fuzz target for a bounded time and prints how many inputs it tried.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)

status=0
for name in essence refer_address people; do
    target="$build/fuzz/fuzz_$name"
    work="$build/corpus/$name"        # what this machine found, kept between runs
    artifacts="$build/artifacts/$name"
    mkdir -p "$work" "$artifacts"
    log="$build/fuzz_$name.log"
    start=$(date +%s.%N)
    set +e
    "$target" -max_total_time="$seconds" -timeout=10 -max_len=16384 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1
    rc=$?
    set -e
    end=$(date +%s.%N)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    printf '%-16s %12s executions in %6.1f s (%s per second)%s\n' "fuzz_$name" "${runs:-?}" \
        "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "${rate:-?}" "$([ $rc -eq 0 ] || echo ", FAILED: see $log")"
    if [ $rc -ne 0 ]; then
        tail -40 "$log"
        status=1
    fi
done
exit $status
