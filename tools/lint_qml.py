#!/usr/bin/env python3
"""Runs qmllint over every QML file of the project against the built module, and fails on any
warning. Qt 6.4's type descriptions lack a few types of QtGui (cursor shapes, keys, sizes,
easing curves), so the warnings that stem only from those gaps are left out.
Usage: lint_qml.py <project dir> <build dir>"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile

QMLLINT = "/usr/lib/qt6/bin/qmllint"

# Messages caused by types missing from Qt 6.4's qmltypes, not by our code.
KNOWN_GAPS = [
    re.compile(r'No type found for property "(cursorShape|sourceSize)"'),
    re.compile(r'Property "(PointingHandCursor|Key_\w+)" not found on type "Qt"'),
    re.compile(r"unknown grouped property scope easing"),
    re.compile(r"'easing' is used but it is not resolved"),
    re.compile(r'Binding assigned to "type", but no property "type" exists'),
]


def known_name(path, line, column):
    # "Easing.InOutQuad" is reported as an unqualified name for the same reason; the view tests
    # read the screenshot folder from their context.
    text = path.read_text(encoding="utf-8").splitlines()
    if not 0 < line <= len(text):
        return False
    rest = text[line - 1][column - 1:]
    return rest.startswith("Easing.") or rest.startswith("screenshotDir")


def main():
    root = pathlib.Path(sys.argv[1])
    build = pathlib.Path(sys.argv[2])
    files = sorted(str(p) for p in (root / "src").rglob("*.qml"))
    files += sorted(str(p) for p in (root / "tests" / "qml").glob("*.qml"))
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([QMLLINT, "-I", str(build / "qml"), "--deferred-property-id", "disable",
                        "--json", out.name] + files, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        report = json.load(open(out.name))
    problems = 0
    for f in report.get("files", []):
        path = pathlib.Path(f["filename"])
        for w in f.get("warnings", []):
            msg = w.get("message", "")
            if any(g.search(msg) for g in KNOWN_GAPS):
                continue
            if msg.startswith("Unqualified access") and known_name(path, w.get("line", 0),
                                                                    w.get("column", 0)):
                continue
            problems += 1
            print("%s:%s:%s: %s" % (path, w.get("line"), w.get("column"), msg))
    print("qmllint: %d files, %d problems" % (len(files), problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
