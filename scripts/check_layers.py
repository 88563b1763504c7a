#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own, or Qt outside the Qt backend.

The levels come from the build itself: CMake writes every target with its folder, its sources
and the libraries it links (layers.txt in the build folder). A file may include files of its
own target and of the libraries its target links, directly or through them; a test's support
library grants its own headers, not what lies under it. Only a target that links Qt itself may
include Qt.

    check_layers.py --layers build/layers.txt <source folder>
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_FOLDERS = {".git", ".cache"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z]\w*$|q[a-z]+\.h$)")


class Target:
    def __init__(self, name, kind, folder, links, sources):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.links = links
        self.sources = sources

    def in_tests(self):
        return self.folder == "tests" or self.folder.startswith("tests/")


def read_layers(path):
    targets = {}
    with open(path, encoding="utf-8") as layers:
        for line in layers:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5:
                continue
            name, kind, folder, links, sources = fields
            targets[name] = Target(name, kind, folder, [l for l in links.split(";") if l],
                                   [s for s in sources.split(";") if s])
    return targets


def reachable(targets, start):
    """The libraries whose files a file of `start` may include, `start` with them."""
    allowed = {start.name}
    pending = [(start, False)]
    while pending:
        target, only_test_support = pending.pop()
        for link in target.links:
            below = targets.get(link)
            if below is None or link in allowed:
                continue
            # Linking a test's support library grants its headers, not the levels under it.
            if only_test_support and not below.in_tests():
                continue
            allowed.add(link)
            pending.append((below, below.in_tests()))
    return allowed


def may_include(including, included, allowed, targets):
    if included.in_tests() and not including.in_tests():
        return False
    if included.kind == "EXECUTABLE":
        # A test program's own helpers serve a test at its level or above.
        return included.name == including.name or all(
            link in allowed[including.name] for link in included.links if link in targets)
    return included.name in allowed[including.name]


def owners_of(path, targets, by_source, by_folder):
    """The targets that compile a file: its own, its .cpp twin's, else its folder's."""
    if path in by_source:
        return by_source[path]
    stem, _ = os.path.splitext(path)
    for suffix in (".cpp", ".cc"):
        if stem + suffix in by_source:
            return by_source[stem + suffix]
    folder = os.path.dirname(path)
    while True:
        if folder in by_folder:
            return by_folder[folder]
        if not folder:
            return []
        folder = os.path.dirname(folder)


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders
                               if s not in SKIPPED_FOLDERS and not s.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root)


def resolve(root, including, name):
    """An include by its path from the top, or beside the including file; None when not ours."""
    for base in (os.path.dirname(including), ""):
        candidate = os.path.normpath(os.path.join(base, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root, targets):
    by_source = {}
    by_folder = {}
    for target in targets.values():
        by_folder.setdefault(target.folder, []).append(target)
        for source in target.sources:
            by_source.setdefault(source, []).append(target)
    allowed = {name: reachable(targets, target) for name, target in targets.items()}
    links_qt = {name for name, target in targets.items()
                if any(link.startswith("Qt6::") for link in target.links)}

    faults = []
    for path in source_files(root):
        owners = owners_of(path, targets, by_source, by_folder)
        if not owners:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for match in INCLUDE.finditer(text):
            bracket, name = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            if bracket == "<":
                if QT_HEADER.match(name) and not all(o.name in links_qt for o in owners):
                    faults.append(f"{path}:{line}: includes Qt <{name}> outside the Qt backend")
                continue
            included = resolve(root, path, name)
            if included is None:
                continue
            # A header without a source twin belongs to every target of its folder; using
            # any one of them is enough.
            homes = owners_of(included, targets, by_source, by_folder)
            if homes and not any(all(may_include(o, home, allowed, targets) for o in owners)
                                 for home in homes):
                faults.append(f"{path}:{line}: includes {included}, which"
                              f" {', '.join(o.name for o in owners)} may not use"
                              f" (it belongs to {', '.join(h.name for h in homes)})")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--layers", required=True, help="the layers.txt CMake wrote")
    parser.add_argument("root", help="the source folder")
    arguments = parser.parse_args()
    faults = check(arguments.root, read_layers(arguments.layers))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the folder order.")
        return 1
    print("Every include keeps to the folder order.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
