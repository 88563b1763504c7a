#!/usr/bin/env python3
"""Runs scripts/check_layers.py on small trees: a clean one passes, each fault is named."""

import os
import subprocess
import sys
import tempfile

LAYERS = "\n".join([
    "low\tSTATIC_LIBRARY\tlow\t\tlow/low.cpp",
    "side\tSTATIC_LIBRARY\tside\tlow\tside/side.cpp",
    "high\tSTATIC_LIBRARY\thigh\tlow\thigh/high.cpp",
    "qt\tSTATIC_LIBRARY\thigh/qt\thigh;Qt6::Widgets\thigh/qt/window.cpp",
    "support\tSTATIC_LIBRARY\ttests/support\thigh\ttests/support/fixture.cpp",
    "low_tests\tEXECUTABLE\ttests/low\tlow\ttests/low/low_test.cpp",
    "bench_low\tEXECUTABLE\tbench\tlow\tbench/low_bench.cpp",
]) + "\n"

CLEAN = {
    "low/low.h": "#pragma once\n#include <vector>\n",
    "low/low.cpp": '#include "low/low.h"\n',
    "side/side.cpp": '#include "low/low.h"\n',
    "high/high.h": '#pragma once\n#include "low/low.h"\n',
    "high/high.cpp": '#include "high/high.h"\n',
    "high/qt/window.cpp": '#include <QWidget>\n#include "high/high.h"\n',
    "tests/support/fixture.h": '#pragma once\n#include "high/high.h"\n',
    "tests/support/fixture.cpp": '#include "tests/support/fixture.h"\n',
    "tests/low/low_test.cpp": '#include "low/low.h"\n',
    "bench/low_bench.cpp": '#include "low/low.h"\n',
}

# Each fault: the file changed, its new text, and what the report must name.
FAULTS = [
    ("low/low.cpp", '#include "high/high.h"\n', "low/low.cpp:1: includes high/high.h"),
    ("side/side.cpp", '#include "high/high.h"\n', "side/side.cpp:1: includes high/high.h"),
    ("high/high.cpp", "#include <QtWidgets/QWidget>\n", "high/high.cpp:1: includes Qt"),
    ("tests/low/low_test.cpp", '#include "high/high.h"\n', "low_test.cpp:1: includes high/high.h"),
    ("tests/low/low_test.cpp", '#include "tests/support/fixture.h"\n',
     "includes tests/support/fixture.h"),
    ("bench/low_bench.cpp", '#include "tests/low/low_test.h"\n', "includes tests/low/low_test.h"),
]


def run(script, files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        layers = os.path.join(root, "layers.txt")
        with open(layers, "w", encoding="utf-8") as out:
            out.write(LAYERS)
        done = subprocess.run([sys.executable, script, "--layers", layers, root],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


def main():
    script = sys.argv[1]
    failures = []
    code, report = run(script, CLEAN)
    if code != 0:
        failures.append(f"the clean tree was refused:\n{report}")
    for path, text, expected in FAULTS:
        files = dict(CLEAN)
        files[path] = text
        files.setdefault("tests/low/low_test.h", "#pragma once\n")
        code, report = run(script, files)
        if code == 0 or expected not in report:
            failures.append(f"{path} with {text.strip()} was not refused as expected:\n{report}")
    for failure in failures:
        print(failure)
    print("The layering check finds every fault." if not failures else "Probe failed.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
