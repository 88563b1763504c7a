#!/usr/bin/env python3
"""Fails when a library, an include or an upward call breaks the folder order.

The levels come from the build itself: CMake writes every target with its folder, the libraries
it links, its sources and its archive (layers.txt in the build folder), bottom up in the order
the folders are added, and how it compiles each file (compile_commands.json beside it). The files
are read as the preprocessor reads them: spliced lines joined, comments blanked. Two checks:

includes  A target links only targets written before it. A test program of tests/<folder>
          links, directly or through its support libraries, no library of a folder written
          after that folder's: it runs with nothing of the folders above its own. A file may
          include files of its own target and of the libraries its target links, directly or
          through them; a name in angle brackets that is a file of the tree from the top is
          ours as a quoted one is. An include is looked for where the compiler looks for it:
          beside the including file, in the include folders its target compiles with, at the
          top; what it finds is named by its real place, wherever a link put it. A file that
          a target's compiles read before each of its files (-include) is one it includes. A
          test's support library grants its own headers, not what lies under it. A file in a
          folder that no target owns may not be included: nothing would check what it includes.
          Only a target that links Qt itself may include Qt, and of the program's libraries only
          the Qt backend (a folder named qt) links Qt or the backend. An include of a macro's
          name is refused: where it leads cannot be checked. Build trees are not read.
upward    A call through the table of upward services goes up: any use of a member of the table
          that is not its installation (`services.Name = ...;`), whether through Upward(), a
          name, a pointer or a pointer to the member. A service is installed by the folder that
          implements it, so that folder and whatever links it call it directly; a service
          nobody installs keeps its default.
          Tests and benchmarks install fakes and call them: they are left out.

    check_layers.py includes --layers build/layers.txt <source folder>
    check_layers.py upward --layers build/layers.txt <source folder>
"""

import argparse
import bisect
import json
import os
import re
import shlex
import sys

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp", ".cpp", ".cc", ".cxx")
SKIPPED_FOLDERS = {".git", ".cache"}
DIRECTIVE = r"^[ \t]*(?:#|%:)[ \t]*(?:include|include_next|import)\b[ \t]*"
INCLUDE = re.compile(DIRECTIVE + r'([<"])([^>"\n]+)[>"]', re.MULTILINE)
# An include of a name that a macro stands for: the check cannot tell what it includes.
MACRO_INCLUDE = re.compile(DIRECTIVE + r"([A-Za-z_]\w*)", re.MULTILINE)
# What the preprocessor reads before directives: spliced lines, comments (each one blank), raw
# strings (whose lines are no directives), and quoted texts (which hold no comments).
LEXEME = re.compile(
    r"""(?P<splice>\\\n)|(?P<comment>//(?:\\\n|[^\n])*|/\*.*?\*/)"""
    r"""|(?P<raw>(?<!\w)(?:u8|u|U|L)?R"(?P<delimiter>[^()\\\s]{0,16})\(.*?\)(?P=delimiter)")"""
    r"""|(?P<quoted>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')""", re.DOTALL)
# How a compiler is told where to look for includes: quoted ones first, then all.
QUOTE_FOLDER_FLAGS = ("-iquote",)
FOLDER_FLAGS = ("-I", "-isystem", "-idirafter")
# A file read before each source as if it included it first.
FORCED_INCLUDE_FLAGS = ("-include", "-imacros")
TARGET_OF_OBJECT = re.compile(r"CMakeFiles/([^/]+)\.dir/")
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z]\w*$|q[a-z]+\.h$)")
UPWARD_TABLE = "app/upward_services.h"
UPWARD_MEMBER = re.compile(r"^\s*std::function<.*>\s+(\w+);", re.MULTILINE)
# A member named after a service, reached through an object, a pointer or the table's class;
# an installation when it is assigned.
MEMBER_USE = re.compile(r"(?:\.|->|\bUpwardServices\s*::)\s*(\w+)(\s*=(?!=))?")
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


def is_source_of_tree(root, path):
    """A file in the tree, outside build trees and skipped folders."""
    parts = path.split("/")
    if os.path.isabs(path) or ".." in parts:
        return False
    folder = root
    for part in parts[:-1]:
        folder = os.path.join(folder, part)
        if part in SKIPPED_FOLDERS or is_build_tree(folder):
            return False
    return os.path.isfile(os.path.join(root, path))


def source_files(root, targets):
    """The sources of the tree, and those that targets compile through a link to a folder,
    which the walk does not enter."""
    walked = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if s not in SKIPPED_FOLDERS and
                               not is_build_tree(os.path.join(folder, s)))
        walked += [os.path.relpath(os.path.join(folder, name), root)
                   for name in sorted(files) if name.endswith(SOURCE_SUFFIXES)]
    listed = {source for target in targets.values() for source in target.sources}
    return walked + sorted(s for s in listed - set(walked) if is_source_of_tree(root, s))


class Source:
    """A file as the preprocessor reads its directives, and the lines of the file they are on."""

    def __init__(self, root, path):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            original = source.read()
        pieces = []
        copied = 0
        length = 0
        # Where lines of the file were joined, in the text read, and how many so far.
        self.joins = []
        self.joined = []
        for match in LEXEME.finditer(original):
            lexeme = match.group()
            if match.group("comment"):
                kept = " "
            elif match.group("raw"):
                kept = '""'
            else:
                kept = lexeme.replace("\\\n", "")
            pieces += [original[copied:match.start()], kept]
            length += match.start() - copied + len(kept)
            copied = match.end()
            joined = lexeme.count("\n") - kept.count("\n")
            if joined:
                self.joins.append(length)
                self.joined.append(joined + (self.joined[-1] if self.joined else 0))
        pieces.append(original[copied:])
        self.text = "".join(pieces)

    def line(self, position):
        """The line of the file on which what is read at `position` begins."""
        joins_before = bisect.bisect_right(self.joins, position)
        return (self.text.count("\n", 0, position) + 1 +
                (self.joined[joins_before - 1] if joins_before else 0))


class IncludeFolders:
    """Where each target's compiles look for includes, and what they include into every file
    (folder of the compile, name), from compile_commands.json."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as commands:
            entries = json.load(commands)
        self.quoted = {}
        self.bracketed = {}
        self.forced = {}
        for entry in entries:
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            target = self.target_of(entry, arguments)
            if target is None:
                continue
            directory = os.path.join(os.path.dirname(os.path.abspath(path)), entry["directory"])
            quote_only, folders = [], []
            remaining = iter(arguments)
            for argument in remaining:
                flag = next((f for f in QUOTE_FOLDER_FLAGS + FOLDER_FLAGS + FORCED_INCLUDE_FLAGS
                             if argument.startswith(f)), None)
                if not flag:
                    continue
                value = argument[len(flag):] or next(remaining, "")
                if flag in FORCED_INCLUDE_FLAGS:
                    self.forced.setdefault(target, set()).add((directory, value))
                else:
                    (quote_only if flag in QUOTE_FOLDER_FLAGS else folders).append(
                        os.path.join(directory, value))
            for kind, found in ((self.quoted, quote_only + folders), (self.bracketed, folders)):
                known = kind.setdefault(target, [])
                known += [f for f in found if f not in known]

    @staticmethod
    def target_of(entry, arguments):
        """The target an entry compiles for, by where its object goes."""
        objects = [arguments[i + 1] for i, a in enumerate(arguments[:-1]) if a == "-o"]
        for place in objects + [entry.get("output", ""), entry["file"]]:
            match = TARGET_OF_OBJECT.search(place)
            if match:
                return match.group(1)
        return None

    def of(self, target, bracket):
        return tuple((self.quoted if bracket == '"' else self.bracketed).get(target.name, ()))


class Includes:
    """Where the compiler finds an include: beside the including file for a quoted one, then in
    the target's include folders, then at the top. It is named from the top by its real place;
    None when that is not in the tree."""

    def __init__(self, root):
        self.root = root
        self.real_root = os.path.realpath(root)
        self.found = {}

    def resolve(self, including, name, bracket, folders):
        beside = (os.path.join(self.root, os.path.dirname(including)),) if bracket == '"' else ()
        return self.resolve_from(beside, name, folders)

    def resolve_from(self, beside, name, folders):
        """Found first in one of the folders `beside`, then as `resolve` finds it."""
        key = (beside, name, folders)
        if key not in self.found:
            self.found[key] = None
            for base in beside + folders + (self.root,):
                candidate = os.path.join(base, name)
                if os.path.isfile(candidate):
                    place = os.path.relpath(os.path.realpath(candidate), self.real_root)
                    if place != ".." and not place.startswith("../"):
                        self.found[key] = place
                    break
        return self.found[key]


def check_link_order(targets):
    """A link to a target written later reaches up, and would open its headers to includes."""
    order = {name: index for index, name in enumerate(targets)}
    return [f"{target.folder}: {target.name} links {link}, which is defined after it"
            for target in targets.values() for link in target.links
            if order.get(link, -1) > order[target.name]]


def links_qt(target):
    return any(link.startswith("Qt6::") for link in target.links)


def is_qt_backend(target):
    return os.path.basename(target.folder) == "qt"


def check_qt_links(targets):
    """A library of the program that links Qt, or the backend that does, may include Qt."""
    faults = []
    for target in targets.values():
        if (target.kind == "EXECUTABLE" or target.in_tests() or target.folder == "bench" or
                target.folder.startswith("bench/") or is_qt_backend(target)):
            continue
        for link in target.links:
            below = targets.get(link)
            if link.startswith("Qt6::") or (below is not None and is_qt_backend(below)):
                faults.append(f"{target.folder}: {target.name} links {link}; only the Qt"
                              " backend links Qt")
    return faults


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


def forbidden(included, users, allowed, targets, owners_of):
    """Why `users` may not include a file of the tree, None when they may."""
    # A header without a source twin belongs to every target of its folder; using any one of
    # them is enough.
    homes = owners_of(included)
    if homes and not any(all(may_include(u, home, allowed, targets) for u in users)
                         for home in homes):
        return (f"{', '.join(u.name for u in users)} may not use"
                f" (it belongs to {', '.join(h.name for h in homes)})")
    return None


def check_forced_includes(targets, include_folders, includes, allowed, owners_of):
    """A file a target's compiles read before each of its files is one it includes."""
    faults = []
    for name, forced in include_folders.forced.items():
        target = targets.get(name)
        for directory, header in sorted(forced) if target else ():
            included = includes.resolve_from((directory,), header,
                                             include_folders.of(target, '"'))
            why = included and forbidden(included, [target], allowed, targets, owners_of)
            if why:
                faults.append(f"{target.folder}: {name} includes {included} into every file,"
                              f" which {why}")
    return faults


def check_includes(root, targets, include_folders):
    owners_of = Owners(targets).of
    includes = Includes(root)
    allowed = {name: reachable(targets, target) for name, target in targets.items()}
    qt_users = {name for name, target in targets.items() if links_qt(target)}

    faults = (check_link_order(targets) + check_test_links(targets) + check_qt_links(targets) +
              check_forced_includes(targets, include_folders, includes, allowed, owners_of))
    for path in source_files(root, targets):
        owners = owners_of(path)
        if not owners:
            continue
        source = Source(root, path)
        for match in MACRO_INCLUDE.finditer(source.text):
            faults.append(f"{path}:{source.line(match.start())}: includes through the macro"
                          f" {match.group(1)}; name the file")
        for match in INCLUDE.finditer(source.text):
            bracket, name = match.groups()
            line = source.line(match.start())
            # The owners that find the include in one place, by that place.
            finding = {}
            for owner in owners:
                place = includes.resolve(path, name, bracket,
                                         include_folders.of(owner, bracket))
                finding.setdefault(place, []).append(owner)
            for included, finders in finding.items():
                if included is None:
                    if QT_HEADER.match(name) and not all(o.name in qt_users for o in finders):
                        faults.append(f"{path}:{line}: includes Qt <{name}> outside the Qt"
                                      " backend")
                    continue
                if not owners_of(included):
                    faults.append(f"{path}:{line}: includes {included}, which lies in a folder"
                                  " no target owns")
                    continue
                why = forbidden(included, finders, allowed, targets, owners_of)
                if why:
                    faults.append(f"{path}:{line}: includes {included}, which {why}")
    return faults


def upward_services(root):
    """The members of the upward table; none in a tree without one."""
    if not os.path.isfile(os.path.join(root, UPWARD_TABLE)):
        return set()
    return set(UPWARD_MEMBER.findall(Source(root, UPWARD_TABLE).text))


def program_sources(root, targets):
    """Each file of the program as read and its targets; tests and benchmarks left out."""
    owners_of = Owners(targets).of
    for path in source_files(root, targets):
        owners = owners_of(path)
        if owners and not path.startswith(FAKING_FOLDERS):
            yield path, Source(root, path), owners


def upward_uses(root, targets):
    """The targets that install each service, and every call of one: path, line, service,
    calling targets."""
    services = upward_services(root)
    installers = {}
    calls = []
    for path, source, owners in program_sources(root, targets):
        for match in MEMBER_USE.finditer(source.text):
            service, assigned = match.groups()
            if service not in services:
                continue
            if assigned:
                installers.setdefault(service, set()).update(o.name for o in owners)
            else:
                calls.append((path, source.line(match.start()), service, owners))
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


CHECKS = {
    "includes": lambda root, layers: check_includes(
        root, read_layers(layers),
        IncludeFolders(os.path.join(os.path.dirname(layers), "compile_commands.json"))),
    "upward": lambda root, layers: check_upward_calls(root, read_layers(layers)),
}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=CHECKS, help="what to check")
    parser.add_argument("--layers", required=True,
                        help="the layers.txt CMake wrote, beside its compile_commands.json")
    parser.add_argument("root", help="the source folder")
    arguments = parser.parse_args(argv)
    faults = CHECKS[arguments.check](arguments.root, arguments.layers)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) break the folder order.")
        return 1
    print("Everything keeps to the folder order.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
