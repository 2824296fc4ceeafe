#!/usr/bin/env python3
"""The headless core (everything built into torvane_core) includes no display header: no QtGui,
QtQuick, QtQml, QtWidgets or QtMultimedia. The model (GameLogic and utils) is self-contained
besides: it includes nothing of the online connections (net/) or of the app's global slots (Kavo),
so that many games can run side by side in the room service. Usage: check_core_deps.py <project
dir>"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
core = [root / "utils", root / "GameLogic", root / "net"]
singles = [root / "Kavo.h", root / "Kavo.cpp", root / "KavoGenerator.h", root / "KavoGenerator.cpp"]
display = re.compile(r'#\s*include\s*[<"](Qt(Gui|Quick|Qml|Widgets|Multimedia|Svg)\b|'
                     r'Q(Image|Pixmap|Painter|Color|Guiapplication|Quick\w*|Qml\w*)\b)', re.I)

files = [p for d in core for p in d.rglob("*") if p.suffix in (".h", ".cpp")
         and "Draw" not in p.parts]
files += [p for p in root.glob("platform/*") if p.suffix in (".h", ".cpp")]
files += [p for p in singles if p.exists()]
outside_model = re.compile(r'#\s*include\s*[<"](net/|Kavo\w*\.h)|\bKavo::')
model = [p for d in (root / "utils", root / "GameLogic") for p in d.rglob("*")
         if p.suffix in (".h", ".cpp")]

bad = []
for f in files:
    for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
        if display.search(line):
            bad.append("%s:%d: %s" % (f, n, line.strip()))
for f in model:
    for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
        if outside_model.search(line):
            bad.append("%s:%d: the model reaches outside itself: %s" % (f, n, line.strip()))
for b in bad:
    print("FAIL:", b)
print("core headers: %d files, %d model files, %d problems" % (len(files), len(model), len(bad)))
sys.exit(1 if bad else 0)
