#!/bin/sh
# Runs every fuzz program of a fuzz build for a bounded time each, FUZZ_JOBS of them at once
# (default: the number of cores).
#   tests/fuzz/run-fuzz.sh <fuzz build dir> [seconds per target] [target...]
# New inputs go to <build>/fuzz-corpus/<target>/ (the seed corpus in the tree stays as it is);
# crash, hang and leak inputs to <build>/fuzz-artifacts/<target>/. Copy a crash input into
# tests/fuzz/<target>/regressions/ once its fault is mended, so that the test suite replays it.
set -u
here=$(cd "$(dirname "$0")" && pwd)

# One target: its run's log and its summary line (<build>/fuzz-artifacts/<target>.result).
run_one() {
    build=$1 seconds=$2 target=$3
    corpus=$build/fuzz-corpus/$target
    artifacts=$build/fuzz-artifacts/$target
    mkdir -p "$corpus" "$artifacts" "$here/$target/regressions"
    log=$build/fuzz-artifacts/$target.log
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
        line="ok      ${runs:-?} runs, $cov"
    else
        line="FAILED  ${runs:-?} runs (see $log)"
    fi
    printf '%-16s %s\n' "$target" "$line" | tee "$build/fuzz-artifacts/$target.result"
    [ $status -eq 0 ]
}

if [ "${1:-}" = "--one" ]; then
    shift
    run_one "$@"
    exit
fi

build=${1:?usage: run-fuzz.sh <fuzz build dir> [seconds] [target...]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#
targets=${*:-$(ls "$build/fuzz" 2>/dev/null | sed -n 's/^fuzz_//p')}
[ -n "$targets" ] || { echo "no fuzz programs in $build/fuzz" >&2; exit 1; }
jobs=${FUZZ_JOBS:-$(nproc)}
mkdir -p "$build/fuzz-artifacts"
for target in $targets; do rm -f "$build/fuzz-artifacts/$target.result"; done
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh "$0" --one "$build" "$seconds" {}
failed=""
for target in $targets; do
    grep -q '^[^ ]* *ok ' "$build/fuzz-artifacts/$target.result" 2>/dev/null || failed="$failed $target"
done
[ -z "$failed" ] || { echo "fuzz findings in:$failed" >&2; exit 1; }
