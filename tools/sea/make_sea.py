#!/usr/bin/env python3
"""Draws the sea picture that shows through the translucent seas of the map,
assets/Images/sea.png: 512 x 512, a calm blue with soft swells that tile seamlessly.
Plain Python (zlib and struct only), seeded, so the picture is the same on every run.
Usage: make_sea.py [project dir]"""
import math
import pathlib
import random
import struct
import sys
import zlib

SIDE = 512


def lattice(cells, rng):
    return [[rng.random() for _ in range(cells)] for _ in range(cells)]


def smooth(t):
    return t * t * (3 - 2 * t)


def value_noise(grid, cells, u, v):
    """Tileable value noise at (u, v) in [0, 1)."""
    x, y = u * cells, v * cells
    x0, y0 = int(x), int(y)
    fx, fy = smooth(x - x0), smooth(y - y0)
    x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
    a = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * fx
    b = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * fx
    return a + (b - a) * fy


def png(side, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    rng = random.Random(20261226)
    octaves = [(4, 0.5), (8, 0.27), (16, 0.15), (32, 0.08)]
    grids = [(cells, weight, lattice(cells, rng)) for cells, weight in octaves]
    deep, light = (22, 78, 140), (58, 124, 184)
    rows = []
    for py in range(SIDE):
        row = []
        v = py / SIDE
        for px in range(SIDE):
            u = px / SIDE
            n = sum(w * value_noise(g, cells, u, v) for cells, w, g in grids)
            # Long, gentle swells across the picture; both periods divide the side, so it tiles.
            swell = 0.5 + 0.5 * math.sin(2 * math.pi * (3 * u + 2 * v) + 4 * n)
            t = min(1.0, max(0.0, 0.75 * n + 0.25 * swell))
            row += [round(d + (l - d) * t) for d, l in zip(deep, light)]
        rows.append(row)
    out = root / "assets" / "Images" / "sea.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png(SIDE, rows))


if __name__ == "__main__":
    main()
