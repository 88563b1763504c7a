#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once under the sanitizers.
# At its end it prints the wall and CPU time of each phase.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
passed=0
skipped=0
phases=()

# The CPU seconds of the finished children of this shell so far.
children_cpu() {
    awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.1f", ($14 + $15) / tick }' \
        "/proc/$$/stat"
}

# timed <phase> <command...>: runs the command and keeps the phase's wall and CPU time.
timed() {
    local name=$1 start=$SECONDS cpu
    shift
    cpu=$(children_cpu)
    "$@"
    phases+=("$(printf '  %-30s %6d s wall %8.0f s CPU' "$name" $((SECONDS - start)) \
        "$(awk -v a="$(children_cpu)" -v b="$cpu" 'BEGIN { print a - b }')")")
}

# Runs the tests of one build folder; adds those that passed and those skipped to the totals.
run_tests() {
    local folder=$1 timeout=$2 log total failed skips
    log=$(mktemp)
    (cd "$folder" && ctest -j "$jobs" --output-on-failure --timeout "$timeout") | tee "$log"
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")
    failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$log")
    skips=$(grep -c '(Skipped)$' "$log" || true)
    rm -f "$log"
    passed=$((passed + total - failed - skips))
    skipped=$((skipped + skips))
}

build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" -j "$jobs"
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
if [ "$skipped" -gt 0 ]; then
    echo "All $passed tests passed ($skipped skipped)."
else
    echo "All $passed tests passed."
fi
