#!/usr/bin/env bash
# scripts/syntax_only.sh <compile command...>: the compiler launcher of the check of each file on
# its own (KV_PROGRAM_FILES_ALONE in CMakeLists.txt). The compile stops once the file is parsed
# and checked, with its warnings and errors and its dependency file; the object it names is left
# empty, so that the build takes the file as checked until it or a header it includes changes.
set -euo pipefail
"$@" -fsyntax-only
object=
previous=
for argument in "$@"; do
    if [ "$previous" = -o ]; then
        object=$argument
    fi
    previous=$argument
done
: >"$object"
