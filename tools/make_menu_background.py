#!/usr/bin/python3
"""Draws the main menu's background, assets/Images/MenuBackground.svg: a night-blue sea with a
grid of meridians and parallels and a few invented continents, from a fixed seed.
Usage: make_menu_background.py [project dir]"""
import math
import pathlib
import random
import sys

W, H = 1200, 1200
rnd = random.Random(2027)


def blob(cx, cy, r, lumps):
    # A smooth closed outline: a circle whose radius wobbles with a few random harmonics.
    harmonics = [(rnd.uniform(0.08, 0.3) / (k + 1) ** 0.6, k + 2, rnd.uniform(0, 6.28))
                 for k in range(lumps)]
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        rr = r * (1 + sum(amp * math.sin(f * a + ph) for amp, f, ph in harmonics))
        pts.append((cx + rr * math.cos(a), cy + rr * 0.8 * math.sin(a)))
    d = "M%.1f,%.1f" % pts[0]
    for i in range(len(pts)):
        p0, p1 = pts[i], pts[(i + 1) % len(pts)]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        d += " Q%.1f,%.1f %.1f,%.1f" % (p0[0], p0[1], mid[0], mid[1])
    return d + " Z"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out = []
    out.append('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (W, H, W, H))
    out.append('<defs><radialGradient id="sea" cx="50%" cy="45%" r="75%">'
               '<stop offset="0" stop-color="#1a2a6c"/><stop offset="0.6" stop-color="#0f1748"/>'
               '<stop offset="1" stop-color="#070b24"/></radialGradient></defs>')
    out.append('<rect width="%d" height="%d" fill="url(#sea)"/>' % (W, H))
    for x in range(0, W + 1, 75):
        out.append('<line x1="%d" y1="0" x2="%d" y2="%d" stroke="#3f51b5" stroke-opacity="0.18"'
                   ' stroke-width="1.5"/>' % (x, x, H))
    for y in range(0, H + 1, 75):
        out.append('<line x1="0" y1="%d" x2="%d" y2="%d" stroke="#3f51b5" stroke-opacity="0.18"'
                   ' stroke-width="1.5"/>' % (y, W, y))
    lands = [(250, 300, 170, 6), (640, 250, 120, 5), (930, 420, 190, 7), (380, 760, 210, 6),
             (860, 860, 150, 5), (120, 980, 90, 4), (1100, 120, 80, 4), (600, 560, 70, 3)]
    for cx, cy, r, lumps in lands:
        out.append('<path d="%s" fill="#2e3f86" fill-opacity="0.85" stroke="#7986cb"'
                   ' stroke-opacity="0.55" stroke-width="3"/>' % blob(cx, cy, r, lumps))
    out.append("</svg>")
    path = root / "assets" / "Images" / "MenuBackground.svg"
    path.write_text("\n".join(out) + "\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
