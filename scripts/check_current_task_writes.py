#!/usr/bin/env python3
"""Fails where the timeline window changes the shared current task other than from its grid's
cursor: a file of ui/timeline other than current_task_display.cpp that assigns CurrentTask,
steps it, binds it to a non-const reference or takes its address. Comments are left out.

    check_current_task_writes.py <source folder>
    check_current_task_writes.py --planted <folder>: passes only where every line of the
        folder's ui/timeline files that names CurrentTask is found, which shows that the check
        finds each kind of write.
"""

import pathlib
import re
import sys

ALLOWED = "current_task_display.cpp"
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


def writes(folder):
    found = []
    for path in sorted(folder.glob("*.[ch]*")):
        if path.name == ALLOWED:
            continue
        text = COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), path.read_text())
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
        for number, line in enumerate(path.read_text().splitlines(), 1)
        if "CurrentTask" in line and not line.lstrip().startswith("//")
        and (str(path), number) not in {(p, n) for p, n, _ in found}
    ]
    for line in missed:
        print(line)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
