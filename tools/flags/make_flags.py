#!/usr/bin/env python3
"""Writes the flags of the game's 20 countries, assets/flags/f1.svg .. f20.svg.

Each flag is 300 x 200 (3:2), laid out in the country's own map colour with white, gold or black
charges, and framed by a thin dark line so that it stands out on the country's land, which has
the same colour. The colours must stay those of the country colour table of the game.
Usage: make_flags.py [project dir]"""
import math
import pathlib
import sys

W, H = 300, 200
WHITE = "#ffffff"
GOLD = "#f2c230"
BLACK = "#141414"
FRAME = "#1e1e1e"

# The country colours, by id (the game's table, 0xAARRGGBB without the alpha).
COLOURS = {
    1: "#8b1414", 2: "#323232", 3: "#4b6496", 4: "#643200", 5: "#b48c0a",
    6: "#00964b", 7: "#c80014", 8: "#000064", 9: "#826464", 10: "#006400",
    11: "#646e64", 12: "#643296", 13: "#193200", 14: "#320019", 15: "#b40a8c",
    16: "#3232c8", 17: "#646400", 18: "#964b00", 19: "#006464", 20: "#963232",
}


def rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def poly(points, fill):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"/>'


def circle(cx, cy, r, fill):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"/>'


def ring(cx, cy, r, width, stroke):
    return (f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="none" stroke="{stroke}" '
            f'stroke-width="{width:g}"/>')


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


def star(cx, cy, outer, fill, points=5):
    return poly(star_points(cx, cy, outer, outer * 0.4, points), fill)


def flag(c):
    """The charges of country c's flag, over its field."""
    main = COLOURS[c]
    if c == 1:  # cross set towards the hoist, a golden disc where it meets
        return [rect(0, 0, W, H, main), rect(85, 0, 40, H, WHITE), rect(0, 80, W, 40, WHITE),
                circle(105, 100, 34, GOLD), circle(105, 100, 18, main)]
    if c == 2:  # three stripes and a golden disc
        return [rect(0, 0, W, H, main), rect(0, 70, W, 60, WHITE), circle(150, 100, 44, GOLD),
                circle(150, 100, 30, main)]
    if c == 3:  # striped field with a starred canton
        body = [rect(0, 0, W, H, WHITE)]
        body += [rect(0, y, W, 25, main) for y in (0, 50, 100, 150)]
        return body + [rect(0, 0, 130, 100, main), star(65, 50, 34, WHITE)]
    if c == 4:  # vertical bands with a tower
        tower = [(120, 140), (120, 75), (132, 75), (132, 88), (144, 88), (144, 75), (156, 75),
                 (156, 88), (168, 88), (168, 75), (180, 75), (180, 140)]
        return [rect(0, 0, W, H, main), rect(100, 0, 100, H, "#f1e4c8"), poly(tower, main),
                rect(142, 112, 16, 28, "#f1e4c8")]
    if c == 5:  # saltire
        return [rect(0, 0, W, H, main),
                poly([(0, 0), (30, 0), (W, 180), (W, H), (270, H), (0, 20)], BLACK),
                poly([(W, 0), (270, 0), (0, 180), (0, H), (30, H), (W, 20)], BLACK)]
    if c == 6:  # disc with a star
        return [rect(0, 0, W, H, main), circle(150, 100, 62, WHITE), star(150, 104, 48, main)]
    if c == 7:  # diagonal band
        return [rect(0, 0, W, H, main), poly([(0, 0), (60, 0), (W, 160), (W, H), (240, H), (0, 40)],
                                              WHITE)]
    if c == 8:  # chevron from the hoist and a star
        return [rect(0, 0, W, H, main), poly([(0, 0), (40, 0), (150, 100), (40, H), (0, H),
                                              (110, 100)], WHITE),
                star(215, 100, 40, GOLD)]
    if c == 9:  # two bands and a triangle at the hoist
        return [rect(0, 0, W, H, WHITE), rect(0, 0, W, 130, main),
                poly([(0, 0), (130, 100), (0, H)], BLACK), star(40, 100, 20, WHITE)]
    if c == 10:  # hoist stripe and a fir tree
        tree = [(190, 30), (230, 85), (212, 85), (245, 130), (222, 130), (255, 170), (125, 170),
                (158, 130), (135, 130), (168, 85), (150, 85)]
        return [rect(0, 0, W, H, main), rect(0, 0, 70, H, GOLD), poly(tree, WHITE),
                rect(182, 170, 16, 16, WHITE)]
    if c == 11:  # a white quarter in the fly, with a disc
        return [rect(0, 0, W, H, main), rect(150, 0, 150, 100, WHITE), circle(225, 50, 28, main),
                rect(0, 140, 150, 14, WHITE)]
    if c == 12:  # crown
        crown = [(95, 135), (85, 65), (120, 95), (150, 55), (180, 95), (215, 65), (205, 135)]
        return [rect(0, 0, W, H, main), poly(crown, GOLD), rect(95, 140, 110, 14, GOLD)]
    if c == 13:  # rising sun
        rays = []
        for i in range(12):
            a = math.radians(i * 30)
            b = math.radians(i * 30 + 10)
            rays.append(poly([(150, 100), (150 + 90 * math.cos(a), 100 + 90 * math.sin(a)),
                              (150 + 90 * math.cos(b), 100 + 90 * math.sin(b))], GOLD))
        return [rect(0, 0, W, H, main)] + rays + [circle(150, 100, 40, WHITE),
                                                  circle(150, 100, 32, GOLD)]
    if c == 14:  # golden frame and a lozenge
        return [rect(0, 0, W, H, GOLD), rect(16, 16, W - 32, H - 32, main),
                poly([(150, 40), (210, 100), (150, 160), (90, 100)], GOLD)]
    if c == 15:  # divided on the diagonal, with a star
        return [rect(0, 0, W, H, WHITE), poly([(0, 160), (230, 0), (W, 0), (W, H), (0, H)], main),
                star(62, 52, 34, main)]
    if c == 16:  # waves
        body = [rect(0, 0, W, H, main)]
        for y in (60, 100, 140):
            body.append(f'<path d="M0 {y} q37.5 -22 75 0 t75 0 t75 0 t75 0" fill="none" '
                        f'stroke="{WHITE}" stroke-width="12"/>')
        return body
    if c == 17:  # white canton with a star
        return [rect(0, 0, W, H, main), rect(0, 0, 140, 100, WHITE), star(70, 52, 36, main),
                rect(0, 150, W, 16, WHITE)]
    if c == 18:  # pall
        return [rect(0, 0, W, H, main),
                poly([(0, 0), (40, 0), (150, 82), (W, 82), (W, 118), (150, 118), (40, H), (0, H),
                      (0, 170), (120, 100), (0, 30)], WHITE)]
    if c == 19:  # ring of stars
        body = [rect(0, 0, W, H, main), ring(150, 100, 64, 10, WHITE)]
        for i in range(3):
            a = math.radians(-90 + i * 120)
            body.append(star(150 + 30 * math.cos(a), 100 + 30 * math.sin(a), 20, WHITE))
        return body
    if c == 20:  # crossed swords between bars
        sword = '<g fill="{0}"><rect x="146" y="20" width="8" height="130"/>' \
                '<rect x="126" y="146" width="48" height="9"/>' \
                '<rect x="145" y="155" width="10" height="26"/></g>'.format(WHITE)
        return [rect(0, 0, W, H, main), rect(0, 12, W, 10, WHITE), rect(0, 178, W, 10, WHITE),
                f'<g transform="rotate(35 150 100)">{sword}</g>',
                f'<g transform="rotate(-35 150 100)">{sword}</g>']
    raise ValueError(c)


def svg(c):
    body = "\n  ".join(flag(c))
    frame = (f'<rect x="2" y="2" width="{W - 4}" height="{H - 4}" fill="none" stroke="{FRAME}" '
             f'stroke-width="4"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n  {body}\n  {frame}\n</svg>\n')


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    out = root / "assets" / "flags"
    out.mkdir(parents=True, exist_ok=True)
    for c in COLOURS:
        (out / f"f{c}.svg").write_text(svg(c))


if __name__ == "__main__":
    main()
