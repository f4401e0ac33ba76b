#!/bin/sh
# Runs every fuzz program of a fuzz build for a bounded time each.
#   tests/fuzz/run-fuzz.sh <fuzz build dir> [seconds per target] [target...]
# New inputs go to <build>/fuzz-corpus/<target>/ (the seed corpus in the tree stays as it is);
# crash, hang and leak inputs to <build>/fuzz-artifacts/<target>/. Copy a crash input into
# tests/fuzz/<target>/regressions/ once its fault is mended, so that the test suite replays it.
set -u
build=${1:?usage: run-fuzz.sh <fuzz build dir> [seconds] [target...]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-$(ls "$build/fuzz" 2>/dev/null | sed -n 's/^fuzz_//p')}
[ -n "$targets" ] || { echo "no fuzz programs in $build/fuzz" >&2; exit 1; }
failed=""
for target in $targets; do
    corpus=$build/fuzz-corpus/$target
    artifacts=$build/fuzz-artifacts/$target
    mkdir -p "$corpus" "$artifacts" "$here/$target/regressions"
    log=$build/fuzz-artifacts/$target.log
    printf '%-16s ' "$target"
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../support/lsan-suppressions.txt} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "$here/$target/corpus" "$here/$target/regressions" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    if [ $status -eq 0 ]; then
        echo "ok      ${runs:-?} runs, $cov"
    else
        echo "FAILED  ${runs:-?} runs (see $log)"
        failed="$failed $target"
    fi
done
[ -z "$failed" ] || { echo "fuzz findings in:$failed" >&2; exit 1; }
