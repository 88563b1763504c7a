#!/usr/bin/env python3
"""Fails when a library's archive needs a function that only a library it does not link defines.

A forward declaration reaches a higher folder without an include, and a program that links
both libraries resolves it; the archives show it. Every symbol that a static library of
layers.txt leaves undefined, weakly or not, must be defined in the library itself or in one it
links, directly or through others, unless none of our libraries defines it strongly: the
system's and other projects' libraries, and the inline functions and templates that every user
defines weakly. A library's weak definition of a symbol gives way to a strong one: one of our
libraries that it does not link must not define it strongly.

    check_symbols.py --layers build/layers.txt
"""

import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from check_layers import read_layers

UNDEFINED = "Uwv"
WEAK = "WV"


class Symbols:
    """An archive's undefined symbols, and the ones it defines strongly or only weakly."""

    def __init__(self, archive):
        self.needed = set()
        self.strong = set()
        self.defined = set()
        listing = subprocess.run(["nm", "--extern-only", "--portability", archive],
                                 capture_output=True, text=True, check=True).stdout
        for line in listing.splitlines():
            # "name type value size"; the members' headers are "archive[member]:".
            fields = line.split()
            if len(fields) < 2 or len(fields[1]) != 1:
                continue
            name, kind = fields[0], fields[1]
            if kind in UNDEFINED:
                self.needed.add(name)
            else:
                self.defined.add(name)
                if kind not in WEAK:
                    self.strong.add(name)

    def weak(self):
        return self.defined - self.strong


def linked(targets, start):
    """`start` and the targets it links, directly or through others."""
    found = {start}
    pending = [start]
    while pending:
        for link in targets[pending.pop()].links:
            if link in targets and link not in found:
                found.add(link)
                pending.append(link)
    return found


def demangled(names):
    done = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                          check=True)
    return dict(zip(names, done.stdout.splitlines()))


def check(targets):
    # nm reads one archive at a time: the archives are read side by side.
    archived = [(name, target.archive) for name, target in targets.items() if target.archive]
    with ThreadPoolExecutor() as pool:
        libraries = dict(zip((name for name, _ in archived),
                             pool.map(lambda named: Symbols(named[1]), archived)))
    strong_homes = {}
    for name, symbols in libraries.items():
        for symbol in symbols.strong:
            strong_homes.setdefault(symbol, []).append(name)

    unlinked = []
    for name, symbols in libraries.items():
        near = [libraries[n] for n in linked(targets, name) if n in libraries]
        for symbol in sorted(symbols.needed):
            if symbol in strong_homes and not any(symbol in n.defined for n in near):
                unlinked.append((name, symbol, strong_homes[symbol]))
        for symbol in sorted(symbols.weak()):
            if symbol in strong_homes and not any(symbol in n.strong for n in near):
                unlinked.append((name, symbol, strong_homes[symbol]))
    readable = demangled([symbol for _, symbol, _ in unlinked])
    return [f"{targets[name].folder}: {name} needs {readable[symbol]}, which only"
            f" {', '.join(homes)} defines, and {name} does not link it"
            for name, symbol, homes in unlinked]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--layers", required=True, help="the layers.txt CMake wrote")
    arguments = parser.parse_args(argv)
    faults = check(read_layers(arguments.layers))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} symbol(s) reach a library not linked.")
        return 1
    print("Every library needs only what it links.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
