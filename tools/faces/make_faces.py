#!/usr/bin/env python3
"""Draws the fifteen relation faces of the map tab's neighbour rows (Angry1..Happy3) as SVG into
assets/Images/. Three faces a mood, told apart by their eyes. Usage: make_faces.py [project dir]"""
import pathlib
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
out = root / "assets" / "Images"

# mood: face colour, mouth curve (positive smiles), brows
MOODS = {
    "Angry": ("#e53935", -9, "angry"),
    "Bad": ("#fb8c00", -5, "sad"),
    "Normal": ("#fdd835", 0, None),
    "Good": ("#9ccc65", 5, None),
    "Happy": ("#43a047", 9, None),
}


def eyes(variant):
    if variant == 1:
        return '<circle cx="17" cy="20" r="3"/><circle cx="31" cy="20" r="3"/>'
    if variant == 2:
        return '<ellipse cx="17" cy="20" rx="2.2" ry="4"/><ellipse cx="31" cy="20" rx="2.2" ry="4"/>'
    return ('<path d="M13 21 q4 -5 8 0" fill="none" stroke="#212121" stroke-width="2.5"/>'
            '<path d="M27 21 q4 -5 8 0" fill="none" stroke="#212121" stroke-width="2.5"/>')


def brows(kind):
    if kind == "angry":
        return ('<path d="M11 13 L21 17" stroke="#212121" stroke-width="3" stroke-linecap="round"/>'
                '<path d="M37 13 L27 17" stroke="#212121" stroke-width="3" stroke-linecap="round"/>')
    if kind == "sad":
        return ('<path d="M12 16 L21 13" stroke="#212121" stroke-width="2.5" stroke-linecap="round"/>'
                '<path d="M36 16 L27 13" stroke="#212121" stroke-width="2.5" stroke-linecap="round"/>')
    return ""


def face(colour, curve, kind, variant):
    mouth = '<path d="M15 %d Q24 %d 33 %d" fill="none" stroke="#212121" stroke-width="3" ' \
            'stroke-linecap="round"/>' % (33, 33 + 2 * curve, 33)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
            '<circle cx="24" cy="24" r="21" fill="%s" stroke="#212121" stroke-width="2"/>'
            '<g fill="#212121">%s</g>%s%s</svg>\n') % (colour, eyes(variant), brows(kind), mouth)


def main():
    out.mkdir(parents=True, exist_ok=True)
    for mood, (colour, curve, kind) in MOODS.items():
        for variant in (1, 2, 3):
            (out / ("%s%d.svg" % (mood, variant))).write_text(face(colour, curve, kind, variant))


if __name__ == "__main__":
    main()
