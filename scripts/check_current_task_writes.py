#!/usr/bin/env python3
"""Fails where the timeline window changes the shared current task other than from its grid's
cursor: code of ui/timeline outside MakeTaskCurrent() of current_task_display.cpp that assigns
CurrentTask, steps it, binds it to a non-const reference or takes its address. Comments are
left out.

    check_current_task_writes.py <source folder>
    check_current_task_writes.py --planted <folder>: passes only where every line of the
        folder's ui/timeline files that names CurrentTask outside MakeTaskCurrent() is found,
        which shows that the check finds each kind of write.
"""

import pathlib
import re
import sys

ALLOWED_FILE = "current_task_display.cpp"
ALLOWED_FUNCTION = re.compile(r"\bvoid\s+MakeTaskCurrent\s*\(\s*\)\s*\{")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
PATH = r"[\w.>()\[\]-]*"
WRITES = [
    re.compile(r"\bCurrentTask\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)"),
    re.compile(r"\bCurrentTask\s*(?:\+\+|--)"),
    re.compile(r"(?:\+\+|--)\s*" + PATH + r"\bCurrentTask\b"),
    re.compile(r"(?<![\w)\]&])&\s*" + PATH + r"\bCurrentTask\b"),
    re.compile(r"(?<!const )\bint16_t\s*&\s*\w+\s*[={]\s*" + PATH + r"\bCurrentTask\b"),
    re.compile(r"\bexchange\s*\(\s*" + PATH + r"\bCurrentTask\b"),
]


def blanked(text):
    return re.sub(r"[^\n]", " ", text)


def checked_text(path):
    """The file's text with its comments blanked, and MakeTaskCurrent()'s body where it may
    write."""
    text = COMMENT.sub(lambda m: blanked(m.group(0)), path.read_text())
    start = ALLOWED_FUNCTION.search(text) if path.name == ALLOWED_FILE else None
    if start is None:
        return text
    depth = 0
    for end in range(start.end() - 1, len(text)):
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        if depth == 0:
            break
    return text[: start.end()] + blanked(text[start.end() : end]) + text[end:]


def writes(folder):
    found = []
    for path in sorted(folder.glob("*.[ch]*")):
        text = checked_text(path)
        for pattern in WRITES:
            for match in pattern.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                found.append((str(path), line, match.group(0).strip()))
    return found


def main():
    planted = sys.argv[1] == "--planted"
    folder = pathlib.Path(sys.argv[-1]) / "ui" / "timeline"
    found = writes(folder)
    for path, line, text in sorted(set(found)):
        print(f"{path}:{line}: writes the current task: {text}")
    if not planted:
        return 1 if found else 0
    missed = [
        f"{path}:{number}: a write not found"
        for path in sorted(folder.glob("*.[ch]*"))
        for number, line in enumerate(checked_text(path).splitlines(), 1)
        if "CurrentTask" in line
        and (str(path), number) not in {(p, n) for p, n, _ in found}
    ]
    for line in missed:
        print(line)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
