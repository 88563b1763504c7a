#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrovan: ./run.sh [project.prm]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
source scripts/ensure_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kestrovan -j "$(nproc)"
cd - >/dev/null
exec "$here/build/main/kestrovan" "$@"
