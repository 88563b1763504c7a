#!/usr/bin/env bash
# scripts/run_fuzzers.sh <build folder>: builds the fuzz target of every reader in a build folder
# configured with clang, KV_SANITIZE and KV_FUZZ (as test.sh configures build-sanitize), and runs
# each briefly from its fixtures, side by side. Each run's progress goes to
# <build folder>/fuzz/logs/<run>.log and one line a run is printed; a finding prints the end of its
# log, keeps the input under <build folder>/fuzz/findings/ and fails the script. KV_FUZZ_SECONDS
# sets the time of each run; by default the runs take about two minutes together on two cores, and
# 40 seconds each where there are cores enough.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?"usage: $0 <build folder configured with KV_FUZZ>"}
logs=$build/fuzz/logs
findings=$build/fuzz/findings
mkdir -p "$logs" "$findings"

if ! cmake --build "$build" -j "$(nproc)" --target kv_project_file_fuzzer \
        kv_project_file_parse_fuzzer kv_resource_list_fuzzer kv_recent_list_fuzzer \
        kv_calendar_file_fuzzer kv_language_files_fuzzer kv_settings_file_fuzzer kv_csv_import_fuzzer \
        kv_mpx_import_fuzzer kv_lpi_import_fuzzer kv_paired_save_fuzzer >"$logs/build.log" 2>&1; then
    tail -n 40 "$logs/build.log"
    echo "The fuzz targets did not build; see $logs/build.log."
    exit 1
fi

# The harnesses' program folders go to a folder of this script's own, removed at its end even
# after a run that died; in memory where possible, since every save syncs its file to disk.
scratch_base=$PWD/$build/fuzz
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_base=/dev/shm
scratch=$(mktemp -d "$scratch_base/kv-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# AddressSanitizer records the stack of every allocation and free, 30 frames deep, for the report
# of a fault in that memory; the targets allocate so much per input that taking those stacks was
# a tenth of their time. Two frames find and check every fault as before, and the finding's
# input, run again under the default options, gives the whole stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_context_size=2

# run name | target | fixture folders | further options. The large run takes inputs of up to
# 400 KB from its start (no length control), as a brief run would not grow them that far.
project_seeds="project project_with_resource_list project_seeds"
runs=(
    "project_file|kv_project_file_fuzzer|$project_seeds|"
    "project_file_parse|kv_project_file_parse_fuzzer|$project_seeds|"
    "project_file_large|kv_project_file_fuzzer|$project_seeds|-max_len=400000 -len_control=0"
    "resource_list|kv_resource_list_fuzzer|resource_list|"
    "recent_list|kv_recent_list_fuzzer|recent_list|"
    "calendar_file|kv_calendar_file_fuzzer|calendar|"
    "language_files|kv_language_files_fuzzer|language|"
    "settings_file|kv_settings_file_fuzzer|settings|"
    "csv_import|kv_csv_import_fuzzer|csv|"
    "mpx_import|kv_mpx_import_fuzzer|mpx|"
    "lpi_import|kv_lpi_import_fuzzer|lpi|"
    "paired_save|kv_paired_save_fuzzer|$project_seeds|"
)

# As many runs at a time as there are cores, so that each run has its time on a core of its own
# whatever the machine. On a small machine the runs come in many rounds: they are shortened so that
# the rounds end within about two minutes, ten seconds a run at the least.
cores=$(nproc)
rounds=$(((${#runs[@]} + cores - 1) / cores))
default_seconds=$((120 / rounds))
default_seconds=$((default_seconds > 40 ? 40 : default_seconds < 10 ? 10 : default_seconds))
seconds=${KV_FUZZ_SECONDS:-$default_seconds}
for run in "${runs[@]}"; do
    IFS='|' read -r name target fixtures options <<<"$run"
    corpus=$build/fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds=()
    for folder in $fixtures; do
        seeds+=("tests/fixtures/$folder")
    done
    while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
        wait -n || true
    done
    rm -f "$logs/$name.status"
    # shellcheck disable=SC2086  # the options are words
    (if TMPDIR=$scratch "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
            -artifact_prefix="$findings/$name-" $options "$corpus" "${seeds[@]}" \
            >"$logs/$name.log" 2>&1; then
        echo 0
    else
        echo $?
    fi >"$logs/$name.status") &
done
wait

failed=0
for run in "${runs[@]}"; do
    IFS='|' read -r name _ <<<"$run"
    log=$logs/$name.log
    if [ "$(cat "$logs/$name.status" 2>/dev/null)" = 0 ]; then
        result=ok
    else
        result="FAILED (see $log)"
        failed=1
    fi
    count=$(grep -a -oE '^#[0-9]+' "$log" | tail -n 1 || true)
    printf '  %-20s %10s runs  %s\n' "$name" "${count#\#}" "$result"
    if [ "$result" != ok ]; then
        tail -n 40 "$log" | sed 's/^/    /'
    fi
done
exit "$failed"
