#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure_packages.sh
jobs=$(nproc)
passed=0
skipped=0

# Runs the tests of one build folder; adds those that passed and those skipped to the totals.
run_tests() {
    local folder=$1 timeout=$2 log total failed skips
    log=$(mktemp)
    trap 'rm -f "$log"' RETURN
    (cd "$folder" && ctest -j "$jobs" --output-on-failure --timeout "$timeout") | tee "$log"
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")
    failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$log")
    skips=$(grep -c '(Skipped)$' "$log" || true)
    passed=$((passed + total - failed - skips))
    skipped=$((skipped + skips))
}

echo "== Build =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
cmake --build build -j "$jobs"

echo "== Tests =="
run_tests build 600

echo "== Build under the sanitizers =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF \
    --log-level=WARNING
cmake --build build-sanitize -j "$jobs"

echo "== Tests under the sanitizers =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/sanitizer-suppressions.txt
run_tests build-sanitize 900

# Every file reader under libFuzzer, briefly, from its fixtures.
scripts/run_fuzzers.sh

if [ "$skipped" -gt 0 ]; then
    echo "All $passed tests passed ($skipped skipped)."
else
    echo "All $passed tests passed."
fi
