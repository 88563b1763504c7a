#!/usr/bin/env python3
"""Fails when a library, an include or an upward call breaks the folder order.

The levels come from the build itself: CMake writes every target with its folder, the libraries
it links, its sources and its archive (layers.txt in the build folder), bottom up in the order
the folders are added. Two checks:

includes  A target links only targets written before it. A test program of tests/<folder>
          links, directly or through its support libraries, no library of a folder written
          after that folder's: it runs with nothing of the folders above its own. A file may
          include files of its own target and of the libraries its target links, directly or
          through them; a name in angle brackets that is a file of the tree from the top is
          ours as a quoted one is. A test's support library grants its own headers, not what
          lies under it. Only a target that links Qt itself may include Qt. An include of a
          macro's name is refused: where it leads cannot be checked. Build trees are not read.
upward    A call through the table of upward services, Upward().Name or through a name bound
          to Upward(), goes up. A service is
          installed (`services.Name = ...;`) by the folder that implements it, so that folder
          and whatever links it call it directly; a service nobody installs keeps its default.
          Tests and benchmarks install fakes and call them: they are left out.

    check_layers.py includes --layers build/layers.txt <source folder>
    check_layers.py upward --layers build/layers.txt <source folder>
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp", ".cpp", ".cc", ".cxx")
SKIPPED_FOLDERS = {".git", ".cache"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
# An include of a name that a macro stands for: the check cannot tell what it includes.
MACRO_INCLUDE = re.compile(r'^\s*#\s*include\s*([A-Za-z_]\w*)', re.MULTILINE)
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z]\w*$|q[a-z]+\.h$)")
UPWARD_TABLE = "app/upward_services.h"
UPWARD_MEMBER = re.compile(r"^\s*std::function<.*>\s+(\w+);", re.MULTILINE)
UPWARD_CALL = re.compile(r"Upward\(\)\s*\.\s*(\w+)")
# A name the table is bound to (`UpwardServices& services = Upward();`): its members are calls
# through the table too.
UPWARD_BINDING = re.compile(r"(\w+)\s*(?:=\s*Upward\(\)|[({]\s*Upward\(\)\s*[)}])")
MEMBER_ASSIGNMENT = re.compile(r"\.\s*(\w+)\s*=(?!=)")
FAKING_FOLDERS = ("tests/", "bench/")


class Target:
    def __init__(self, name, kind, folder, links, sources, archive):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.links = links
        self.sources = sources
        self.archive = archive

    def in_tests(self):
        return self.folder == "tests" or self.folder.startswith("tests/")


def read_layers(path):
    """The targets of layers.txt by name, in the order they are written."""
    targets = {}
    with open(path, encoding="utf-8") as layers:
        for line in layers:
            if not line.strip():
                continue
            name, kind, folder, links, sources, archive = line.rstrip("\n").split("\t")
            targets[name] = Target(name, kind, folder, [l for l in links.split(";") if l],
                                   [s for s in sources.split(";") if s], archive)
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


class Owners:
    """The targets that compile a file: its own, its .cpp twin's, else its folder's."""

    def __init__(self, targets):
        self.by_source = {}
        self.by_folder = {}
        for target in targets.values():
            self.by_folder.setdefault(target.folder, []).append(target)
            for source in target.sources:
                self.by_source.setdefault(source, []).append(target)

    def of(self, path):
        if path in self.by_source:
            return self.by_source[path]
        stem, _ = os.path.splitext(path)
        for suffix in (".cpp", ".cc"):
            if stem + suffix in self.by_source:
                return self.by_source[stem + suffix]
        folder = os.path.dirname(path)
        while True:
            if folder in self.by_folder:
                return self.by_folder[folder]
            if not folder:
                return []
            folder = os.path.dirname(folder)


def is_build_tree(folder):
    return os.path.isfile(os.path.join(folder, "CMakeCache.txt"))


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if s not in SKIPPED_FOLDERS and
                               not is_build_tree(os.path.join(folder, s)))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root)


def read_source(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        return source.read()


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def resolve(root, including, name, bracket):
    """An include by its path from the top, or a quoted one beside the including file; None
    when it is not ours."""
    bases = (os.path.dirname(including), "") if bracket == '"' else ("",)
    for base in bases:
        candidate = os.path.normpath(os.path.join(base, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check_link_order(targets):
    """A link to a target written later reaches up, and would open its headers to includes."""
    order = {name: index for index, name in enumerate(targets)}
    return [f"{target.folder}: {target.name} links {link}, which is defined after it"
            for target in targets.values() for link in target.links
            if order.get(link, -1) > order[target.name]]


def tested_folder(test, library_folders):
    """The folder whose tests a test program holds: the longest library folder that its own
    folder names under tests/ (tests/files/faults holds tests of files); None when none."""
    folder = test.folder[len("tests/"):] if test.folder.startswith("tests/") else ""
    while folder and folder not in library_folders:
        folder = os.path.dirname(folder)
    return folder or None


def check_test_links(targets):
    """A test program reaches, through whatever it links, no library above its folder's."""
    order = {name: index for index, name in enumerate(targets)}
    # The place of each folder's last library in the order.
    top_of_folder = {}
    for library in targets.values():
        if not library.in_tests() and library.kind != "EXECUTABLE":
            top_of_folder[library.folder] = max(order[library.name],
                                                top_of_folder.get(library.folder, -1))
    faults = []
    for test in targets.values():
        if test.kind != "EXECUTABLE" or not test.in_tests():
            continue
        folder = tested_folder(test, top_of_folder)
        if folder is None:
            continue
        # Each target reached, with the test target it was reached through (None: directly).
        through = {}
        pending = [(test, None)]
        while pending:
            target, via = pending.pop()
            for link in target.links:
                below = targets.get(link)
                if below is None or link in through:
                    continue
                through[link] = via
                pending.append((below, via or (link if below.in_tests() else None)))
        for name, via in through.items():
            reached = targets[name]
            if reached.in_tests() or order[name] <= top_of_folder[folder]:
                continue
            faults.append(f"{test.folder}: {test.name} links {name} of {reached.folder}, above"
                          f" {folder}" + (f", through {via}" if via else ""))
    return faults


def check_includes(root, targets):
    owners_of = Owners(targets).of
    allowed = {name: reachable(targets, target) for name, target in targets.items()}
    links_qt = {name for name, target in targets.items()
                if any(link.startswith("Qt6::") for link in target.links)}

    faults = check_link_order(targets) + check_test_links(targets)
    for path in source_files(root):
        owners = owners_of(path)
        if not owners:
            continue
        text = read_source(root, path)
        for match in MACRO_INCLUDE.finditer(text):
            faults.append(f"{path}:{line_of(text, match.start())}: includes through the macro"
                          f" {match.group(1)}; name the file")
        for match in INCLUDE.finditer(text):
            bracket, name = match.groups()
            line = line_of(text, match.start())
            included = resolve(root, path, name, bracket)
            if included is None:
                if QT_HEADER.match(name) and not all(o.name in links_qt for o in owners):
                    faults.append(f"{path}:{line}: includes Qt <{name}> outside the Qt backend")
                continue
            # A header without a source twin belongs to every target of its folder; using
            # any one of them is enough.
            homes = owners_of(included)
            if homes and not any(all(may_include(o, home, allowed, targets) for o in owners)
                                 for home in homes):
                faults.append(f"{path}:{line}: includes {included}, which"
                              f" {', '.join(o.name for o in owners)} may not use"
                              f" (it belongs to {', '.join(h.name for h in homes)})")
    return faults


def upward_services(root):
    """The members of the upward table; none in a tree without one."""
    if not os.path.isfile(os.path.join(root, UPWARD_TABLE)):
        return set()
    return set(UPWARD_MEMBER.findall(read_source(root, UPWARD_TABLE)))


def program_sources(root, owners_of):
    """Each file of the program with its text and its targets; tests and benchmarks left out."""
    for path in source_files(root):
        owners = owners_of(path)
        if owners and not path.startswith(FAKING_FOLDERS):
            yield path, read_source(root, path), owners


def upward_uses(root, targets):
    """The targets that install each service, and every call of one: path, line, service,
    calling targets."""
    services = upward_services(root)
    installers = {}
    calls = []
    for path, text, owners in program_sources(root, Owners(targets).of):
        for match in MEMBER_ASSIGNMENT.finditer(text):
            if match.group(1) in services:
                installers.setdefault(match.group(1), set()).update(o.name for o in owners)
        for match in UPWARD_CALL.finditer(text):
            if match.group(1) in services:
                calls.append((path, line_of(text, match.start()), match.group(1), owners))
        for name in set(UPWARD_BINDING.findall(text)):
            for match in re.finditer(rf"\b{name}\s*\.\s*(\w+)", text):
                if match.group(1) in services:
                    calls.append((path, line_of(text, match.start()), match.group(1), owners))
    return installers, calls


def check_upward_calls(root, targets):
    implementers, calls = upward_uses(root, targets)
    allowed = {name: reachable(targets, target) for name, target in targets.items()}
    faults = []
    for path, line, service, callers in calls:
        for caller in callers:
            folders = sorted({targets[name].folder for name in implementers.get(service, ())
                              if name in allowed[caller.name]})
            if folders:
                faults.append(f"{path}:{line}: Upward().{service} is implemented in"
                              f" {', '.join(folders)}, which {caller.name} reaches directly;"
                              " call it directly")
    return faults


CHECKS = {"includes": check_includes, "upward": check_upward_calls}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=CHECKS, help="what to check")
    parser.add_argument("--layers", required=True, help="the layers.txt CMake wrote")
    parser.add_argument("root", help="the source folder")
    arguments = parser.parse_args()
    faults = CHECKS[arguments.check](arguments.root, read_layers(arguments.layers))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) break the folder order.")
        return 1
    print("Everything keeps to the folder order.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
