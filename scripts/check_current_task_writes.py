#!/usr/bin/env python3
"""Fails where the timeline window changes the shared current task other than from its grid's
cursor: code under ui/timeline, sub-folders included, outside MakeTaskCurrent() of
ui/timeline/current_task_display.cpp, that assigns CurrentTask, steps it, reads into it, takes its address,
binds it to a non-const reference (a named type, auto&, auto&&, decltype(auto) of a parenthesised
name, a lambda's capture) or passes it where a non-const reference is taken: std::swap,
std::exchange, std::tie, std::ref, std::addressof, std::from_chars, or a function or constructor
declared in the files the timeline's files include. Comments and string literals are left out.

    check_current_task_writes.py <source folder>
    check_current_task_writes.py --planted <folder>: passes only where every line of the
        folder's ui/timeline files that names CurrentTask outside MakeTaskCurrent() is found, but for the lines that end
        with "// read", none of which may be found; this shows that the check finds each kind of
        write and takes no read for one.
"""

import pathlib
import re
import sys

ALLOWED = pathlib.PurePath("current_task_display.cpp")
ALLOWED_FUNCTION = re.compile(r"\bvoid\s+MakeTaskCurrent\s*\(\s*\)\s*\{")
SOURCES = ("*.h", "*.cpp")
HIDDEN = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.DOTALL)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
PATH = r"[\w.>()\[\]:-]*"
TASK = PATH + r"\bCurrentTask\b"
WRITES = [
    re.compile(r"\bCurrentTask\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)"),
    re.compile(r"\bCurrentTask\s*(?:\+\+|--)"),
    re.compile(r"(?:\+\+|--)\s*" + TASK),
    # "&x" or "& x" where no name or bracket precedes; "a & x" with blanks on both sides is an and.
    re.compile(r"(?:(?<![\w)\]&\s])&\s*|(?<=\s)&)" + TASK),
    re.compile(r"(?<=\s)>>\s+" + TASK),
    re.compile(r"\bdecltype\s*\(\s*auto\s*\)\s*\w+\s*(?:=\s*|\(|\{)\(\s*" + TASK + r"\s*\)"),
]
# A reference declared with an initialiser: "&" on its type (T&, auto&&, decltype(x)&) or on its
# name (T &name, a lambda's [&name = ...]); "a & b" with blanks on both sides is a bitwise and.
REFERENCE = re.compile(r"(?:(?<=[\w>)\[\]])&{1,2}\s*|(?<=\s)&{1,2}(?=\w))\w+\s*[={(]\s*" + TASK)
# Where a callee takes a non-const reference: the argument's place, or None for every place.
STANDARD_WRITERS = {
    "swap": None,
    "exchange": {0},
    "tie": None,
    "ref": {0},
    "addressof": {0},
    "from_chars": {2},
}
# An argument that is the current task itself, not a value made from it.
ARGUMENT = re.compile(r"\s*\(*\s*(?:[\w:]+(?:\(\))?\s*(?:\.|->)\s*)*CurrentTask\s*\)*\s*")
# A call, or a declaration of a function or of a variable initialised by its type's constructor.
TEMPLATE = r"(?:<[^;{}()]*>)?"
CALL = re.compile(
    r"(?:\b(?P<type>\w+)" + TEMPLATE + r"[&*]*\s+)?\b(?P<name>\w+)\s*" + TEMPLATE + r"\s*[({]"
)
LAMBDA = re.compile(r"\b(\w+)\s*=\s*\[[^\]]*\]\s*\(")


def hidden_text(path):
    """The file's text with comments and literals blanked, lines kept."""
    return HIDDEN.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), path.read_text())


def allowed_body(path, folder, text):
    """The offsets of MakeTaskCurrent()'s body where path is the file that may hold it, else None."""
    start = ALLOWED_FUNCTION.search(text) if path.relative_to(folder) == ALLOWED else None
    return None if start is None else (start.end(), closing(text, start.end() - 1) - 1)


def checked_text(path, folder):
    """The file's hidden text, with MakeTaskCurrent()'s body, where it may write, blanked too."""
    text = hidden_text(path)
    body = allowed_body(path, folder, text)
    if body is None:
        return text
    begin, end = body
    return text[:begin] + re.sub(r"[^\n]", " ", text[begin:end]) + text[end:]


def sources(folder):
    return sorted(p for pattern in SOURCES for p in folder.rglob(pattern) if p.is_file())


def closing(text, start):
    """The index just past the bracket that closes the one at start, or len(text)."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def split_list(text, start):
    """The items of the bracketed list that opens at start, each with its offset in text. A "<"
    right after a name opens template arguments, as the repository's format writes them."""
    end = closing(text, start) - 1
    items, depth, begin = [], 0, start + 1
    for i in range(start + 1, end):
        c = text[i]
        if c in "([{" or (c == "<" and text[i - 1].isalnum()):
            depth += 1
        elif c in ")]}" or (c == ">" and depth > 0 and text[i - 1] != "-"):
            depth -= 1
        elif c == "," and depth == 0:
            items.append((begin, text[begin:i]))
            begin = i + 1
    items.append((begin, text[begin:end]))
    return items


def is_writable_reference(parameter):
    """Whether a parameter's declaration takes a non-const reference: T&, T&& (a forwarding
    reference binds a name as T&), named or not, with or without a default."""
    declaration = re.fullmatch(r"\s*(.*?[\w>)\]])(\s*)&{1,2}(\s*)\w*\s*", parameter.split("=")[0])
    return (
        declaration is not None
        and not (declaration.group(2) and declaration.group(3))
        and re.search(r"\bconst\b", declaration.group(1)) is None
    )


def included(root, folder):
    """The files of folder and every file of root they include, at any depth."""
    pending, seen = sources(folder), set()
    while pending:
        path = pending.pop()
        if path in seen:
            continue
        seen.add(path)
        for name in INCLUDE.findall(path.read_text()):
            target = root / name
            if target.is_file():
                pending.append(target)
    return sorted(seen)


def reference_taking(paths):
    """Every name declared with parameter lists, with the places of its non-const references."""
    places = {}
    for path in paths:
        text = hidden_text(path)
        heads = [(m["name"], m.end() - 1) for m in CALL.finditer(text) if text[m.end() - 1] == "("]
        heads += [(m.group(1), m.end() - 1) for m in LAMBDA.finditer(text)]
        for name, start in heads:
            for place, (_, parameter) in enumerate(split_list(text, start)):
                if is_writable_reference(parameter):
                    places.setdefault(name, set()).add(place)
    return places


def takes(callee, place, places):
    """Whether the callee takes a non-const reference at the argument's place."""
    if callee in STANDARD_WRITERS:
        return STANDARD_WRITERS[callee] is None or place in STANDARD_WRITERS[callee]
    return place in places.get(callee, set())


def passed_by_reference(text, places):
    """Each argument that is the current task itself, where its callee takes a reference."""
    for call in CALL.finditer(text):
        callees = [call["name"]] + ([call["type"]] if call["type"] else [])
        for place, (offset, argument) in enumerate(split_list(text, call.end() - 1)):
            if not ARGUMENT.fullmatch(argument):
                continue
            for callee in (c for c in callees if takes(c, place, places)):
                yield offset + argument.index("CurrentTask"), f"{argument.strip()} to {callee}"


def declared_const(text, at):
    """Whether the declaration whose "&" is at `at` is of a const type: its type runs back to the
    list or statement it stands in."""
    depth, i = 0, at - 1
    while i >= 0:
        c = text[i]
        if c in ")]>" and not (c == ">" and text[i - 1] == "-"):
            depth += 1
        elif c in "([<" and depth > 0:
            depth -= 1
        elif c in ";{}([,":
            break
        i -= 1
    return re.search(r"\bconst\b", text[i + 1 : at]) is not None


def writes(root, folder):
    places = reference_taking(included(root, folder))
    found = []
    for path in sources(folder):
        text = checked_text(path, folder)
        hits = []
        matches = [m for pattern in WRITES for m in pattern.finditer(text)]
        matches += [m for m in REFERENCE.finditer(text) if not declared_const(text, m.start())]
        hits = [(m.start() + m.group(0).rfind("CurrentTask"), m.group(0)) for m in matches]
        hits += passed_by_reference(text, places)
        for at, shown in hits:
            line = text.count("\n", 0, at) + 1
            found.append((str(path), line, " ".join(shown.split())))
    return found


def main():
    planted = sys.argv[1] == "--planted"
    root = pathlib.Path(sys.argv[-1])
    folder = root / "ui" / "timeline"
    found = writes(root, folder)
    for path, line, text in sorted(set(found)):
        print(f"{path}:{line}: writes the current task: {text}")
    if not planted:
        return 1 if found else 0
    lines_found = {(p, n) for p, n, _ in found}
    wrong = []
    # Every file of the folder, whatever the check reads.
    for path in sorted(p for p in folder.rglob("*") if p.is_file()):
        text = path.read_text()
        body = allowed_body(path, folder, hidden_text(path))
        allowed = set() if body is None else range(text.count("\n", 0, body[0]) + 1,
                                                    text.count("\n", 0, body[1]) + 2)
        for number, line in enumerate(text.splitlines(), 1):
            if "CurrentTask" not in line or line.lstrip().startswith("//") or number in allowed:
                continue
            read = line.rstrip().endswith("// read")
            if read == ((str(path), number) in lines_found):
                fault = "a read taken for a write" if read else "a write not found"
                wrong.append(f"{path}:{number}: {fault}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
