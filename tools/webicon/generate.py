#!/usr/bin/env python3
"""Draws the web app's icons, web/icon-192.png and web/icon-512.png: the tower's column with three rings
around it, a gap in each, and the ball dropping towards them, on the midnight blue of level 1.

    tools/webicon/generate.py           write the icons
    tools/webicon/generate.py --check   exit 1 unless the committed icons match what it would write

The picture fills the whole square (a phone may cut it to a circle or a rounded square: everything that
matters sits in the middle 70 %), drawn with the UI atlas's rasteriser, so two runs write the same
pixels; --check allows a difference of one step per channel, as the atlas's check does.
"""

import argparse
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools" / "atlas"))

import png  # noqa: E402
from raster import Canvas, Shape, arc, ellipse, hexcolor, rrect, vertical, wedge, with_alpha  # noqa: E402
from shapes import ball, flat  # noqa: E402

SIZES = (192, 512)
SKY_TOP, SKY_BOTTOM = hexcolor("1d2a5c"), hexcolor("0b1024")
COLUMN = hexcolor("2b3566")
KEY_LIGHT, KEY_DARK = hexcolor("f4f1e8"), hexcolor("c9c3b3")
HAZARD = hexcolor("e8364f")
BALL = hexcolor("ffb02e")


def draw(s):
    c = Canvas(s, s)
    c.fill(rrect(0.5 * s, 0.5 * s, s, s, 0), vertical(0, SKY_TOP, s, SKY_BOTTOM))
    cx = 0.5 * s
    rings = (0.48, 0.63, 0.78)
    gaps = ((60, 110), (290, 335), (120, 165))
    k = 0.3
    rx, width = 0.30 * s, 0.17 * s

    def keys(cy, a0, a1, colour):
        # Piano keys of about 20 degrees from a0 to a1, a hairline apart, on a circle squashed into the
        # ring's ellipse.
        count = max(1, round((a1 - a0) / 20))
        step = (a1 - a0) / count
        for n in range(count):
            lo, hi = math.radians(a0 + n * step + 0.9), math.radians(a0 + (n + 1) * step - 0.9)
            band = arc(cx, cy / k, rx, width, 0, 2 * math.pi, round_ends=False) & wedge(cx, cy / k, lo, hi)
            d = band.d
            c.fill(Shape(lambda x, y, d=d: d(x, y / k) * k, (cx - rx - width, cy - 0.2 * s, cx + rx + width,
                                                             cy + 0.2 * s)), colour)

    def half(cy, gap, lo, hi, colour, hazard):
        # The keys of one half of a ring, [lo, hi) in degrees, leaving out the gap and painting a hazard.
        g0, g1 = gap
        for a0, a1 in ((lo, min(hi, g0)), (max(lo, g1), hi)):
            if a1 > a0:
                keys(cy, a0, a1, colour)
        if hazard and lo <= hazard[0] < hi:
            keys(cy, hazard[0], min(hi, hazard[1]), HAZARD)

    hazards = (None, (40, 80), None)
    # Far halves first (the rasteriser's angles run clockwise on screen: 180..360 is the upper half of
    # the ellipse, behind the column), then the column, then the near halves in front of it.
    for cy, gap, hz in zip(rings, gaps, hazards):
        half(cy * s, gap, 180, 360, KEY_DARK, hz)
    c.fill(rrect(cx, 0.62 * s, 0.13 * s, 1.3 * s, 0.02 * s), COLUMN)
    for cy, gap, hz in zip(rings, gaps, hazards):
        half(cy * s, gap, 0, 180, KEY_LIGHT, hz)
    # The ball above the top ring, with a soft glow so it reads at the smallest size.
    bx, by, br = 0.5 * s + 0.16 * s, 0.27 * s, 0.075 * s
    c.fill(ellipse(bx, by, br * 1.6, br * 1.6), with_alpha(BALL, 0.25), soft=br * 0.6)
    ball(c, bx, by, br, flat(BALL))
    return c


def close_enough(a, b):
    return len(a) == len(b) and all(abs(x - y) <= 1 for x, y in zip(a, b))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed icons")
    parser.add_argument("--out", type=Path, default=ROOT / "web", help="folder of the icons")
    args = parser.parse_args()
    failed = False
    for s in SIZES:
        path = args.out / f"icon-{s}.png"
        pixels = bytes(draw(s).rgba8())
        if args.check:
            try:
                w, h, committed = png.decode(path.read_bytes())
            except (OSError, ValueError) as e:
                print(f"check: {path}: cannot read it ({e}); run tools/webicon/generate.py")
                failed = True
                continue
            if (w, h) != (s, s) or not close_enough(bytes(committed), pixels):
                print(f"check: {path} differs from what the generator draws")
                failed = True
        else:
            path.write_bytes(png.encode(s, s, pixels))
            print(f"wrote {path}")
    if args.check and not failed:
        print(f"check: {len(SIZES)} icons match")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
