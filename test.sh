#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure_packages.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest -j "$jobs" --output-on-failure --timeout 600)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/sanitizer-suppressions.txt
(cd build-sanitize && ctest -j "$jobs" --output-on-failure --timeout 900)

# Every file reader under libFuzzer, briefly, from its fixtures.
scripts/run_fuzzers.sh
echo "All tests passed."
