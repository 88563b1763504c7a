#!/usr/bin/env python3
"""Runs the layering checks on small trees: a clean one passes, each fault is named.

    check_layers_probe.py <scripts folder> <c++ compiler> <archiver>
"""

import contextlib
import importlib
import io
import json
import os
import subprocess
import sys
import tempfile


class Link:
    """A symbolic link in a tree, to `target` as written."""

    def __init__(self, target):
        self.target = target


def layers(*rows):
    """layers.txt: name, kind, folder, links, sources, archive."""
    return "".join("\t".join(row) + "\n" for row in rows)


def compile_commands(rows, flags=None):
    """compile_commands.json beside layers.txt: each source compiled with the top folder as its
    include folder and the flags `flags` gives its target."""
    return json.dumps([
        {"directory": ".", "file": source,
         "command": " ".join(["c++", "-I."] + (flags or {}).get(name, []) +
                             ["-o", f"{folder}/CMakeFiles/{name}.dir/{source}.o", "-c", source])}
        for name, _, folder, _, sources, _ in rows for source in sources.split(";") if source])


INCLUDES_TARGETS = (
    ("low", "STATIC_LIBRARY", "low", "", "low/low.cpp", ""),
    ("side", "STATIC_LIBRARY", "side", "low", "side/side.cpp", ""),
    ("high", "STATIC_LIBRARY", "high", "low", "high/high.cpp", ""),
    ("qt", "STATIC_LIBRARY", "high/qt", "high;Qt6::Widgets", "high/qt/window.cpp", ""),
    ("support", "STATIC_LIBRARY", "tests/support", "high", "tests/support/fixture.cpp", ""),
    ("low_tests", "EXECUTABLE", "tests/low", "low", "tests/low/low_test.cpp", ""),
    ("high_tests", "EXECUTABLE", "tests/high/faults", "high;support",
     "tests/high/faults/high_test.cpp", ""),
    ("bench_low", "EXECUTABLE", "bench", "low", "bench/low_bench.cpp", ""),
)

INCLUDES_TREE = {
    "layers.txt": layers(*INCLUDES_TARGETS),
    "compile_commands.json": compile_commands(INCLUDES_TARGETS),
    "low/low.h": "#pragma once\n#include <vector>\n",
    "low/low.cpp": '#include "low/low.h"\n',
    "side/side.cpp": "#include <low/low.h>\n",
    "high/high.h": '#pragma once\n#include "low/low.h"\n',
    "high/high.cpp": '#include "high/high.h"\n',
    "high/qt/window.cpp": '#include <QWidget>\n#include "high/high.h"\n',
    "tests/support/fixture.h": '#pragma once\n#include "high/high.h"\n',
    "tests/support/fixture.cpp": '#include "tests/support/fixture.h"\n',
    "tests/low/low_test.h": "#pragma once\n",
    "tests/low/low_test.cpp": '#include "low/low.h"\n',
    "tests/high/faults/high_test.cpp": '#include "tests/support/fixture.h"\n',
    "bench/low_bench.cpp": '#include "low/low.h"\n',
    # A build tree inside the sources is not read, whatever it generates.
    "low/build-debug/CMakeCache.txt": "",
    "low/build-debug/generated.cpp": '#include "high/high.h"\n',
}

# Each fault: the files changed with their new texts, and what the report must name.
INCLUDES_FAULTS = [
    ({"low/low.cpp": '#include "high/high.h"\n'}, "low/low.cpp:1: includes high/high.h"),
    ({"low/low.cpp": "#include <high/high.h>\n"}, "low/low.cpp:1: includes high/high.h"),
    ({"side/side.cpp": '#include "high/high.h"\n'}, "side/side.cpp:1: includes high/high.h"),
    ({"high/high.cpp": "#include <QtWidgets/QWidget>\n"}, "high/high.cpp:1: includes Qt"),
    ({"tests/low/low_test.cpp": '#include "high/high.h"\n'},
     "low_test.cpp:1: includes high/high.h"),
    ({"tests/low/low_test.cpp": '#include "tests/support/fixture.h"\n'},
     "includes tests/support/fixture.h"),
    ({"bench/low_bench.cpp": '#include "tests/low/low_test.h"\n'},
     "includes tests/low/low_test.h"),
    ({"low/low.cpp": '#define HIGH "high/high.h"\n#include HIGH\n'},
     "low/low.cpp:2: includes through the macro HIGH"),
    ({"low/low.inc": '#include "high/high.h"\n'}, "low/low.inc:1: includes high/high.h"),
    ({"low/low.hh": '#include "high/high.h"\n'}, "low/low.hh:1: includes high/high.h"),
    ({"low/builder/parts.h": '#include "high/high.h"\n'},
     "low/builder/parts.h:1: includes high/high.h"),
    # What the preprocessor reads past: comments, spliced lines.
    ({"low/low.cpp": '#include /* c */ "high/high.h"\n'}, "low/low.cpp:1: includes high/high.h"),
    ({"low/low.cpp": "int a;\n#/**/inc\\\nlude /* c\n */ <high/high.h>\n"},
     "low/low.cpp:2: includes high/high.h"),
    ({"low/low.cpp": 'const char* a = "/*";\n#include "high/high.h" // */\n'},
     "low/low.cpp:2: includes high/high.h"),
    # An include folder a target's own CMakeLists.txt adds.
    ({"compile_commands.json": compile_commands(INCLUDES_TARGETS, {"low": ["-I", "high"]}),
      "low/low.cpp": '#include "high.h"\n'}, "low/low.cpp:1: includes high/high.h"),
    ({"compile_commands.json": compile_commands(INCLUDES_TARGETS, {"low": ["-iquotehigh/qt"]}),
      "low/low.cpp": '#include "window.cpp"\n'}, "low/low.cpp:1: includes high/qt/window.cpp"),
    ({"compile_commands.json": compile_commands(INCLUDES_TARGETS,
                                                {"low": ["-include", "high/high.h"]})},
     "low: low includes high/high.h into every file, which low may not use"),
    # A link in a low folder to a file or a folder above it.
    ({"low/high.h": Link("../high/high.h"), "low/low.cpp": '#include "low/high.h"\n'},
     "low/low.cpp:1: includes high/high.h"),
    ({"low/above": Link("../high"), "low/low.cpp": '#include "above/high.h"\n'},
     "low/low.cpp:1: includes high/high.h"),
    ({"low/above": Link("../high"), "layers.txt": INCLUDES_TREE["layers.txt"].replace(
        "low/low.cpp", "low/low.cpp;low/above/high.cpp")},
     "low/above/high.cpp:1: includes high/high.h, which low may not use"),
    ({"layers.txt": INCLUDES_TREE["layers.txt"].replace("low\t\t", "low\thigh\t")},
     "low links high, which is defined after it"),
    # A header where no target lies checks nothing it includes.
    ({"mid/bridge.h": '#pragma once\n#include "high/high.h"\n',
      "low/low.cpp": '#include "mid/bridge.h"\n'},
     "low/low.cpp:1: includes mid/bridge.h, which lies in a folder no target owns"),
    # A low library that links Qt itself would let its files include Qt.
    ({"layers.txt": INCLUDES_TREE["layers.txt"].replace("low\t\t", "low\tQt6::Core\t"),
      "low/low.cpp": "#include <QString>\n"},
     "low: low links Qt6::Core; only the Qt backend links Qt"),
    ({"layers.txt": INCLUDES_TREE["layers.txt"].replace("tests/low\tlow\t",
                                                        "tests/low\tlow;high\t")},
     "tests/low: low_tests links high of high, above low\n"),
    ({"layers.txt": INCLUDES_TREE["layers.txt"].replace("tests/low\tlow\t",
                                                        "tests/low\tlow;support\t")},
     "tests/low: low_tests links high of high, above low, through support"),
]

# high installs Redraw, so what links high calls it directly; Unbuilt has no installer.
UPWARD_TREE = {
    "layers.txt": layers(
        ("app", "STATIC_LIBRARY", "app", "", "app/upward_services.cpp", ""),
        ("low", "STATIC_LIBRARY", "low", "app", "low/low.cpp", ""),
        ("high", "STATIC_LIBRARY", "high", "low", "high/high.cpp", ""),
        ("top", "STATIC_LIBRARY", "top", "high", "top/top.cpp", ""),
        ("high_tests", "EXECUTABLE", "tests/high", "high", "tests/high/high_test.cpp", ""),
    ),
    "app/upward_services.h": "struct UpwardServices {\n    std::function<void()> Redraw;\n"
                             "    std::function<void(int& row)> Unbuilt;\n};\n",
    "app/upward_services.cpp": "UpwardServices::UpwardServices() : Unbuilt([](int&) {}) {}\n",
    "low/low.cpp": "void Show(int row) {\n    Upward().Redraw();\n    Upward().Unbuilt(row);\n}\n",
    "high/high.cpp": "void Install(UpwardServices& services) {\n"
                     "    services.Redraw = DrawAll;\n}\n",
    "top/top.cpp": "void Start() { Upward().Unbuilt(1); }\n",
    "tests/high/high_test.cpp": "services.Unbuilt = [](int&) {};\nUpward().Redraw();\n",
}

UPWARD_FAULTS = [
    ({"high/view.cpp": "void View() { Upward().Redraw(); }\n"},
     "high/view.cpp:1: Upward().Redraw is implemented in high, which high reaches directly"),
    ({"top/top.cpp": "void Start() {\n    Upward() . Redraw();\n}\n"},
     "top/top.cpp:2: Upward().Redraw is implemented in high, which top reaches directly"),
    ({"high/view.cpp": "void View() {\n    UpwardServices& services = Upward();\n"
                       "    services.Redraw();\n}\n"},
     "high/view.cpp:3: Upward().Redraw is implemented in high, which high reaches directly"),
    ({"high/view.cpp": "void View() {\n    auto& table{Upward()};\n    table . Redraw();\n}\n"},
     "high/view.cpp:3: Upward().Redraw is implemented in high, which high reaches directly"),
    ({"high/view.cpp": "void View() {\n    UpwardServices* t = &Upward();\n    t->Redraw();\n}\n"},
     "high/view.cpp:3: Upward().Redraw is implemented in high, which high reaches directly"),
    ({"high/view.cpp": "void View() {\n    auto redraw = &UpwardServices::Redraw;\n"
                       "    (Upward().*redraw)();\n}\n"},
     "high/view.cpp:2: Upward().Redraw is implemented in high, which high reaches directly"),
    # Installed through a pointer, it is still high's.
    ({"high/high.cpp": "void Install(UpwardServices* services) {\n"
                       "    services->Redraw = DrawAll;\n}\n",
      "high/view.cpp": "void View() { Upward().Redraw(); }\n"},
     "high/view.cpp:1: Upward().Redraw is implemented in high, which high reaches directly"),

]

# low leaves a template to the one instance high makes, as the standard library's strings do:
# high defines it weakly, which is no call into high.
SYMBOLS_TREE = {
    "layers.txt": layers(
        ("low", "STATIC_LIBRARY", "low", "", "low/low.cpp", "low/liblow.a"),
        ("high", "STATIC_LIBRARY", "high", "low", "high/high.cpp", "high/libhigh.a"),
    ),
    "shared.h": "template <typename T> T Twice(T v) { return v * 2; }\n"
                "inline int Once(int v) { return v; }\n",
    "low/low.cpp": '#include "shared.h"\nextern template int Twice<int>(int);\n'
                   "int Low() { return Twice(2) + Once(1); }\n",
    "high/high.cpp": '#include "shared.h"\nint Low();\ntemplate int Twice<int>(int);\n'
                     "int High() { return Low() + Once(2); }\n",
}

SYMBOLS_FAULTS = [
    ({"low/low.cpp": "int High();\nint Low() { return High(); }\n"},
     "low: low needs High(), which only high defines, and low does not link it"),
    ({"low/low.cpp": "[[gnu::weak]] int High();\nint Low() { return High ? High() : 0; }\n"},
     "low: low needs High(), which only high defines, and low does not link it"),
    # A weak stand-in that the program replaces with high's.
    ({"low/low.cpp": "[[gnu::weak]] int High() { return 0; }\nint Low() { return High(); }\n"},
     "low: low needs High(), which only high defines, and low does not link it"),

]


def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        if isinstance(text, Link):
            os.symlink(text.target, os.path.join(root, path))
            continue
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text)


class Archives:
    """Builds library/lib<library>.a of library/<library>.cpp; a source compiled for an earlier
    tree is not compiled again."""

    def __init__(self, compiler, archiver):
        self.compiler = compiler
        self.archiver = archiver
        self.built = {}

    def build(self, root, library):
        source = os.path.join(root, library, library + ".cpp")
        made = os.path.join(root, library, f"lib{library}.a")
        with open(source, encoding="utf-8") as text:
            key = (library, text.read())
        if key not in self.built:
            subprocess.run([self.compiler, "-std=c++20", "-O0", "-c", source, "-I", root, "-o",
                            source + ".o"], check=True)
            subprocess.run([self.archiver, "rcs", made, source + ".o"], check=True)
            with open(made, "rb") as built:
                self.built[key] = built.read()
        with open(made, "wb") as out:
            out.write(self.built[key])


def report_of(script, arguments, root):
    """The exit status and the report of a check run in this process from the folder `root`:
    an interpreter started for each tree would take longer than the checks."""
    report = io.StringIO()
    started_in = os.getcwd()
    os.chdir(root)
    try:
        with contextlib.redirect_stdout(report), contextlib.redirect_stderr(report):
            status = script.main(arguments)
    except SystemExit as exit:
        status = exit.code
    finally:
        os.chdir(started_in)
    return status, report.getvalue()


def refusals(script, arguments, clean, faults, build=lambda root: None):
    """What went wrong: the clean tree refused, or a fault not refused as expected."""
    name = os.path.basename(script.__file__)

    def failure(changes, expected):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(clean, **changes))
            build(root)
            status, report = report_of(script, arguments, root)
        if not changes and status != 0:
            return f"{name} refused the clean tree:\n{report}"
        if changes and (status == 0 or expected not in report):
            return (f"{name} did not report \"{expected}\" ({', '.join(changes)} changed):\n"
                    f"{report}")
        return None

    found = [failure(*fault) for fault in [({}, None)] + faults]
    return [f for f in found if f]


def main():
    scripts, compiler, archiver = sys.argv[1:]
    sys.path.insert(0, os.path.abspath(scripts))
    check_layers = importlib.import_module("check_layers")
    check_symbols = importlib.import_module("check_symbols")
    archives = Archives(compiler, archiver)

    def build(root):
        for library in ("low", "high"):
            archives.build(root, library)

    failures = (
        refusals(check_layers, ["includes", "--layers", "layers.txt", "."], INCLUDES_TREE,
                 INCLUDES_FAULTS) +
        refusals(check_layers, ["upward", "--layers", "layers.txt", "."], UPWARD_TREE,
                 UPWARD_FAULTS) +
        refusals(check_symbols, ["--layers", "layers.txt"], SYMBOLS_TREE, SYMBOLS_FAULTS, build))
    for failure in failures:
        print(failure)
    print("The layering checks find every fault." if not failures else "Probe failed.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
