#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once under the sanitizers.
# Every phase runs even when one before it failed; at the end it prints the wall and CPU time of
# each phase and every failure, and exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
# A window-manager test waits on its program, its X server and its window manager most of the
# time (a third of a core), so the tests run three to a core; the headless ones share the cores
# out among themselves as before.
test_jobs=$((3 * jobs))
passed=0
skipped=0
phases=()
failures=()

# The CPU seconds of the finished children of this shell so far.
children_cpu() {
    awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.1f", ($14 + $15) / tick }' \
        "/proc/$$/stat"
}

# timed <phase> <command...>: runs the command and keeps the phase's wall and CPU time; a failure
# that named no failed test of its own is kept under the phase's name.
timed() {
    local name=$1 start=$SECONDS cpu status named=${#failures[@]}
    shift
    cpu=$(children_cpu)
    "$@"
    status=$?
    phases+=("$(printf '  %-30s %6d s wall %8.0f s CPU%s' "$name" $((SECONDS - start)) \
        "$(awk -v a="$(children_cpu)" -v b="$cpu" 'BEGIN { print a - b }')" \
        "$([ "$status" -eq 0 ] || echo '   FAILED')")")
    if [ "$status" -ne 0 ] && [ ${#failures[@]} -eq "$named" ]; then
        failures+=("$name")
    fi
    return 0
}

# Runs the tests of one build folder; adds those that passed and those skipped to the totals and
# each test that failed to the failures.
run_tests() {
    local folder=$1 timeout=$2 log total failed skips status
    log=$(mktemp)
    (cd "$folder" && ctest -j "$test_jobs" --output-on-failure --timeout "$timeout") | tee "$log"
    status=${PIPESTATUS[0]}
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")
    failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$log")
    skips=$(grep -c '(Skipped)$' "$log" || true)
    passed=$((passed + ${total:-0} - ${failed:-0} - skips))
    skipped=$((skipped + skips))
    # The ctest tests that failed, and within a shard's the GoogleTest tests that did.
    while IFS= read -r test; do
        failures+=("$folder: $test")
    done < <({
        sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" |
            sed -n 's/^[[:space:]]*[0-9]* - //p'
        sed -n 's/^\[  FAILED  \] \([^ ,]*\)\(, where.*\)\{0,1\} ([0-9]* ms)$/  \1/p' "$log" | sort -u
    })
    rm -f "$log"
    return "$status"
}

build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" && cmake --build "$folder" -j "$jobs"
}

# Temporary files in memory where there is room (a gigabyte): every save of a test syncs its files
# to disk.
temporaries=()
if [ -d /dev/shm ] && [ -w /dev/shm ] &&
    [ "$(df -k --output=avail /dev/shm | tail -n 1)" -gt 1048576 ]; then
    TMPDIR=$(mktemp -d /dev/shm/kv-test.XXXXXX)
    export TMPDIR
    temporaries+=("$TMPDIR")
fi
# Qt keeps what its dialogs last showed in the user's settings: the tests keep theirs to this run,
# so that no earlier run's folders (long removed) reach a dialog of this one.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
temporaries+=("$XDG_CONFIG_HOME")
trap 'rm -rf "${temporaries[@]}"' EXIT

echo "== Packages =="
timed "Packages" source scripts/ensure_packages.sh

# What a unity batch hides until its files shift (CMakeLists.txt): two files of a target whose
# file-local names clash, which this tree shows by compiling each target's files as one unit, and
# a file that compiles only after the files before it, which the sanitizer tree shows by checking
# every file of the program on its own.
echo "== Build =="
timed "Build" build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_UNITY_BATCH_SIZE=0 \
    -DKV_PROGRAM_FILES_ALONE=OFF

echo "== Tests =="
timed "Tests" run_tests build 600

echo "== Build under the sanitizers =="
# clang builds this tree, with the fuzz targets of the readers: a second compiler's warnings, and
# no third tree for the fuzzers.
CXX=clang++ timed "Build under the sanitizers" build build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_BUILD_BENCH=OFF -DKV_UNITY_BATCH_SIZE=0 \
    -DKV_PROGRAM_FILES_ALONE=ON

echo "== Tests under the sanitizers =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/sanitizer-suppressions.txt
timed "Tests under the sanitizers" run_tests build-sanitize 900

# Every file reader under libFuzzer, briefly, from its fixtures.
echo "== Fuzzers =="
timed "Fuzzers" scripts/run_fuzzers.sh build-sanitize

echo "== Times =="
printf '%s\n' "${phases[@]}"
if [ ${#failures[@]} -gt 0 ]; then
    echo "== Failures =="
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
if [ "$skipped" -gt 0 ]; then
    echo "All $passed tests passed ($skipped skipped)."
else
    echo "All $passed tests passed."
fi
