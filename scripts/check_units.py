#!/usr/bin/env python3
"""Fails when a file compiles only in the company of its unity batch.

CMake compiles a target's files eight to a unit, and which files share a unit shifts as files
are added. Two faults hide in a batch until it shifts, and this script finds both from the
compile commands of a build folder, with the flags of each file's target:

alone  Every file of the program compiles on its own: a file that lacks an include compiles
       while a file before it in its batch supplies it. The first file of a batch, and a file
       outside any batch, the build has already compiled on its own. The tests' files are left
       out: each spends seconds on the test framework's headers, which would double the check.
whole  A target's files compile as one unit, all batches in one: two files that define the
       same name in their anonymous namespaces, or as statics, or a file-local name that hides
       one another file calls, fail to compile once they share a batch. A target of one batch
       the build has already compiled as one.

The compiles check syntax only. They run under ninja in <build folder>/unit-checks, so a run
compiles again only what changed since the last. A finding names the file, or the two files
and the name they share, and fails the script.

    check_units.py <build folder> [-j jobs]
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parent.parent
UNITY_FILE = re.compile(r"/CMakeFiles/(?P<target>[^/]+)\.dir/Unity/unity_(?P<number>\d+)_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)
DIAGNOSTIC = re.compile(
    r"^(?P<file>[^:\s]+):(?P<line>\d+):\d+: (?P<kind>error|note): (?P<text>.*)$")


class Batch:
    """One unity unit: its target, the target's compile command and the files it includes."""

    def __init__(self, target, number, command, sources):
        self.target = target
        self.number = number
        self.command = command
        self.sources = sources


def read_batches(build):
    batches = []
    with open(build / "compile_commands.json", encoding="utf-8") as commands:
        for entry in json.load(commands):
            unity = UNITY_FILE.search(entry["file"])
            if not unity:
                continue
            words = shlex.split(entry["command"])
            output = words.index("-o")
            del words[output:output + 2]
            command = [w for w in words if w not in ("-c", entry["file"])] + ["-fsyntax-only"]
            sources = UNITY_INCLUDE.findall(Path(entry["file"]).read_text(encoding="utf-8"))
            batches.append(Batch(unity.group("target"), int(unity.group("number")), command,
                                 sources))
    # The batches of a target in their order, so that its whole unit keeps the files' order.
    batches.sort(key=lambda b: (b.target, b.number))
    return batches


def ninja_path(path):
    return str(path).replace("$", "$$").replace(" ", "$ ").replace(":", "$:")


def shown(path):
    path = Path(path)
    return str(path.relative_to(SOURCE_ROOT)) if path.is_relative_to(SOURCE_ROOT) else str(path)


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that ninja does not compile it again."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


class Check:
    """One compile of a check ("alone" or "whole") on its subject (a file or a target): its
    stamp, written only when it passes, and the log of its diagnostics."""

    def __init__(self, kind, subject, stamp, source, command):
        self.kind = kind
        self.subject = subject
        self.stamp = stamp
        self.source = source
        self.command = command

    def log(self):
        return Path(f"{self.stamp}.log")


def plan(build, batches):
    """The compiles of both checks, with the units of the whole check written to the folder."""
    folder = build / "unit-checks"
    (folder / "whole").mkdir(parents=True, exist_ok=True)
    # The whole units first: they take longest, and ninja starts its compiles in this order.
    checks = []
    by_target = {}
    for batch in batches:
        by_target.setdefault(batch.target, []).append(batch)
    for target, its_batches in by_target.items():
        if len(its_batches) < 2:
            continue
        sources = [s for b in its_batches for s in b.sources]
        unit = folder / "whole" / f"{target}.cxx"
        write_if_changed(unit, "".join(f'#include "{s}"\n' for s in sources))
        checks.append(Check("whole", target, folder / "whole" / f"{target}.ok", unit,
                            its_batches[0].command))
    for batch in batches:
        if Path(batch.sources[0]).is_relative_to(SOURCE_ROOT / "tests"):
            continue
        for source in batch.sources[1:]:
            stamp = folder / "alone" / f"{shown(source)}.ok"
            checks.append(Check("alone", source, stamp, Path(source), batch.command))
    return folder, checks


def write_ninja(folder, checks):
    # A compile that fails leaves no stamp, so the next run compiles it again; its diagnostics go
    # to its log rather than through ninja, which stays quiet.
    lines = ["rule compile",
             "  command = rm -f $out && mkdir -p $$(dirname $out) && "
             "($compile -MD -MF $out.d -MT $out $in >$out.log 2>&1 && touch $out || true)",
             "  depfile = $out.d",
             "  deps = gcc",
             ""]
    for check in checks:
        lines.append(f"build {ninja_path(check.stamp)}: compile {ninja_path(check.source)}")
        lines.append("  compile = " + shlex.join(check.command).replace("$", "$$"))
    write_if_changed(folder / "build.ninja", "\n".join(lines) + "\n")


def diagnostics(log):
    for line in log.read_text(encoding="utf-8", errors="replace").splitlines():
        found = DIAGNOSTIC.match(line)
        if found:
            yield found


def clashes(log):
    """Each error whose next note lies in another file: "<file>:<line> and <file>:<line>: <error>".

    Any other error is given as the compiler wrote it."""
    findings = []
    pending = None
    for found in diagnostics(log):
        if found["kind"] == "error":
            if pending:
                findings.append(pending[1])
            where = f"{shown(found['file'])}:{found['line']}"
            pending = (found["file"], f"{where}: {found['text']}", where, found["text"])
        elif pending and found["file"] != pending[0]:
            findings.append(f"{shown(found['file'])}:{found['line']} and {pending[2]}: "
                            f"{pending[3]}")
            pending = None
    if pending:
        findings.append(pending[1])
    return findings


def report(check):
    if check.kind == "alone":
        print(f"{shown(check.subject)} does not compile on its own; it lacks an include that a "
              "file before it in its unity batch supplies:")
        errors = [f"{shown(d['file'])}:{d['line']}: {d['text']}" for d in diagnostics(check.log())
                  if d["kind"] == "error"]
    else:
        print(f"The files of {check.subject} do not compile as one unit; names in anonymous "
              "namespaces or static names of two files clash once the files share a unity batch:")
        errors = clashes(check.log())
    for error in errors or [f"(no error line; see {check.log()})"]:
        print(f"    {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    build = args.build.resolve()
    folder, checks = plan(build, read_batches(build))
    write_ninja(folder, checks)
    ninja = subprocess.run(["ninja", "--quiet", "-C", str(folder), "-j", str(args.jobs)],
                           capture_output=True, text=True)
    if ninja.returncode != 0:
        print(ninja.stdout + ninja.stderr, end="")
        return ninja.returncode
    failed = [c for c in checks if not c.stamp.exists()]
    for check in failed:
        report(check)
    alone = sum(1 for c in checks if c.kind == "alone")
    if failed:
        print(f"{len(failed)} of {len(checks)} compiles failed.")
        return 1
    print(f"{alone} files compile on their own and the files of {len(checks) - alone} targets "
          "compile as one unit.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
