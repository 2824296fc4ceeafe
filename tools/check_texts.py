#!/usr/bin/env python3
"""Checks the bundle "base": every key the code names literally has an English text, and no locale
holds a key that English lacks. Usage: check_texts.py <project dir>"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
i18n = root / "assets" / "i18n"

# Keys built at run time rather than written out in a call.
dynamic = {"c%d" % i for i in range(21)}
dynamic |= {"Pop_Den_sci", "Fin_sci", "Pop_Gr_sci", "War_sci", "Agri_sci", "Sci_sci"}

call = re.compile(r'(?:getBase|qsTrId|qtTrId)\(\s*(?:QStringLiteral\(|u)?"([^"]+)"')


def keys_of(ts):
    tree = ET.parse(ts)
    found = {}
    for m in tree.iter("message"):
        text = m.findtext("translation") or ""
        found[m.get("id")] = text
    return found


def main():
    failures = []
    english = keys_of(i18n / "base_en_US.ts")
    used = set(dynamic)
    for path in list((root / "src").rglob("*.cpp")) + list((root / "src").rglob("*.h")) + \
            list((root / "src").rglob("*.qml")):
        used |= set(call.findall(path.read_text(encoding="utf-8")))
    for key in sorted(k for k in used if "%" not in k):
        if not english.get(key):
            failures.append("no English text for %r" % key)
    for ts in sorted(i18n.glob("base_*.ts")):
        if ts.name == "base_en_US.ts":
            continue
        for key in sorted(set(keys_of(ts)) - set(english)):
            failures.append("%s holds %r, which English lacks" % (ts.name, key))
    for f in failures:
        print("FAIL:", f)
    print("texts: %d keys used, %d English texts, %d problems" % (len(used), len(english), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
