#!/usr/bin/python3
"""Cuts the game's UI font out of WenQuanYi Micro Hei.

The full collection is about 5 MB; the game only draws printable ASCII and the few Chinese
characters listed in chars.txt, so the shipped font keeps just those glyphs. Run it again
whenever chars.txt changes:

    tools/font/subset_font.py [--source FILE] [--out FILE]
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
DEFAULT_OUT = os.path.join(ROOT, "assets", "fonts", "ringfall-ui.ttf")


def wanted_codepoints(chars_file):
    points = set(range(0x20, 0x7F))
    with open(chars_file, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            points.update(ord(ch) for ch in line if not ch.isspace())
    return sorted(points)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=DEFAULT_SOURCE)
    parser.add_argument("--chars", default=os.path.join(HERE, "chars.txt"))
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()

    # The collection holds the proportional face first and the mono face second.
    font = TTCollection(args.source).fonts[0]
    points = wanted_codepoints(args.chars)
    cmap = font.getBestCmap()
    missing = [p for p in points if p not in cmap]
    if missing:
        sys.exit("subset_font: the source font has no glyph for " + " ".join("U+%04X" % p for p in missing))

    options = subset.Options()
    options.layout_features = []   # no shaping tables: the game lays text out glyph by glyph
    options.hinting = False
    options.name_IDs = ["*"]       # keep the copyright and licence records
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    font.save(args.out)
    print("subset_font: %d characters, %d glyphs -> %s (%d bytes)"
          % (len(points), len(font.getGlyphOrder()), args.out, os.path.getsize(args.out)))


if __name__ == "__main__":
    main()
