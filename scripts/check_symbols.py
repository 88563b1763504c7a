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

from check_layers import read_layers

UNDEFINED = "Uwv"
WEAK = "WV"


class Symbols:
    """An archive's undefined symbols, and the ones it defines strongly or only weakly."""

    def __init__(self):
        self.needed = set()
        self.strong = set()
        self.defined = set()

    def add(self, name, kind):
        if kind in UNDEFINED:
            self.needed.add(name)
        else:
            self.defined.add(name)
            if kind not in WEAK:
                self.strong.add(name)

    def weak(self):
        return self.defined - self.strong


def read_archives(archives):
    """The symbols of each archive, read by one nm for all: an nm takes longer to start than to
    read an archive."""
    symbols = {archive: Symbols() for archive in archives}
    listing = subprocess.run(["nm", "--extern-only", "--portability", *archives],
                             capture_output=True, text=True, check=True).stdout
    members_of = None
    for line in listing.splitlines():
        # "name type value size", after a header "archive[member]:" for each member.
        if line.endswith("]:"):
            members_of = symbols[line[:line.rindex("[")]]
            continue
        fields = line.split()
        if len(fields) >= 2 and len(fields[1]) == 1:
            members_of.add(fields[0], fields[1])
    return symbols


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
    if not names:
        return {}
    done = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                          check=True)
    return dict(zip(names, done.stdout.splitlines()))


def check(targets):
    archived = {name: target.archive for name, target in targets.items() if target.archive}
    read = read_archives(list(archived.values()))
    libraries = {name: read[archive] for name, archive in archived.items()}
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
