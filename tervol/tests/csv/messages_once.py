"""Each message text of the CSV header, row and figure rules is written in one
source file only: the core's. A front end that writes a copy of one drifts
from the core when the core's text changes.

    messages_once.py SOURCE_DIR

A message is a statement of the core's CSV module or of its figure reading
whose string literals ("the header names ", " twice (columns ", " and ",
")") have at least three words between them. Another source file holds it
when its literals hold those pieces in order, each in the same literal as
the one before or at most three literals later (so "the header names {x}
twice (columns {a} and {b})" in an f-string or a template literal counts).
Test folders, build trees and node_modules are not searched.
"""
import os
import re
import sys
from pathlib import Path

RULE_FILES = ["tervol/src/csv/*.cpp", "tervol/include/tervol/csv/*.hpp",
              "tervol/src/text/number_text.cpp", "tervol/include/tervol/text/number_text.hpp"]
SEARCHED = {".cpp", ".hpp", ".h", ".c", ".py", ".js", ".mjs"}
NOT_SEARCHED = {"tests", "test_support", "node_modules", ".git"}
CHARACTER = re.compile(r"'(?:\\.|[^'\\])+'")
RUN_END, STATEMENT_END = "\x00", "\x01"


def statements(text: str, language: str) -> list:
    """The string literals of a source text, statement by statement (C and
    JavaScript: up to ';', '{' or '}'; Python: the whole file), adjacent
    literals (separated by blanks, line ends or '+') joined into one.
    Comments, preprocessor lines and Python docstrings are skipped; escapes
    are kept as written, but for an escaped quote."""
    quotes = "\"'`" if language in ("js", "py") else '"'
    found, runs, joined = [], [], False
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        line_start = text.rfind("\n", 0, i) + 1
        if (language != "py" and text.startswith("//", i)) or (language == "py" and c == "#") \
                or (language == "c" and c == "#" and text[line_start:i].strip() == ""):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if language != "py" and text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
            continue
        if c == "'" and language == "c":
            match = CHARACTER.match(text, i)
            i = match.end() if match else i + 1
            joined = False
            continue
        if language == "py" and text.startswith(c * 3, i) and c in "\"'":
            end = text.find(c * 3, i + 3)
            i = n if end < 0 else end + 3
            joined = False
            continue
        if c in quotes:
            j, piece = i + 1, []
            while j < n and text[j] != c:
                if text[j] == "\\" and j + 1 < n:
                    piece.append(text[j + 1] if text[j + 1] in "\"'`" else text[j:j + 2])
                    j += 2
                else:
                    piece.append(text[j])
                    j += 1
            if joined:
                runs[-1] += "".join(piece)
            else:
                runs.append("".join(piece))
            joined = True
            i = j + 1
            continue
        if c.isspace() or c == "+":
            i += 1
            continue
        joined = False
        if c in ";{}" and language != "py":
            if runs:
                found.append(runs)
            runs = []
        i += 1
    if runs:
        found.append(runs)
    return found


def language_of(path: Path) -> str:
    return {".py": "py", ".js": "js", ".mjs": "js"}.get(path.suffix, "c")


def pattern_of(pieces: list) -> re.Pattern:
    gap = f"[^{RUN_END}{STATEMENT_END}]*?(?:{RUN_END}[^{RUN_END}{STATEMENT_END}]*?){{0,3}}"
    return re.compile(gap.join(re.escape(piece) for piece in pieces))


def main() -> int:
    root = Path(sys.argv[1])
    rule_files = sorted({p for pattern in RULE_FILES for p in root.glob(pattern)})
    if not rule_files:
        print(f"FAIL: no source of the CSV rules under {root}")
        return 1
    messages = {}
    for path in rule_files:
        for runs in statements(path.read_text(encoding="utf-8"), "c"):
            pieces = tuple(run for run in runs if run)
            if len(re.findall(r"[A-Za-z]{2,}", " ".join(pieces))) >= 3:
                messages[pieces] = path

    texts = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in NOT_SEARCHED and not d.startswith("build")]
        for name in files:
            path = Path(folder) / name
            if path.suffix in SEARCHED:
                found = statements(path.read_text(encoding="utf-8", errors="replace"),
                                   language_of(path))
                texts[path] = STATEMENT_END.join(RUN_END.join(runs) for runs in found)

    failed = 0
    for pieces, home in sorted(messages.items()):
        pattern = pattern_of(pieces)
        holders = sorted(str(p.relative_to(root)) for p, text in texts.items()
                         if pattern.search(text))
        if holders != [str(home.relative_to(root))]:
            failed += 1
            print(f"FAIL the message {' ... '.join(pieces)!r} of {home.relative_to(root)} is "
                  f"written in {len(holders)} files: {', '.join(holders)}")
    print(f"{len(messages) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
