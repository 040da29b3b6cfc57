#!/usr/bin/env python3
"""Draws every sprite the UI uses and packs them into assets/UI/atlas.png with its index atlas.json.

    tools/atlas/generate.py            write the atlas
    tools/atlas/generate.py --check    exit 1 unless the committed atlas matches what it would write
    tools/atlas/generate.py --out DIR  write into (or check) another folder, to look at a change first

Each sprite is drawn at 2 pixels per canvas unit by a function in sprites_ui.py (the toolkit's icons,
buttons and panels), sprites_game.py (gallery and daily bonus) or balls.py (the skin pictures). The
output depends on nothing but this code, so two runs write the same pixels; --check allows a difference
of one step per channel, which is as far as two maths libraries may round apart.
"""

import argparse
import json
import multiprocessing
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # leave no cache beside the tool
sys.path.insert(0, str(HERE))

import balls  # noqa: E402
import png  # noqa: E402
import sprites_game  # noqa: E402
import sprites_ui  # noqa: E402
from raster import Canvas  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "UI"
PIXELS_PER_UNIT = 2
ATLAS_WIDTH = 2048
GUTTER = 2  # pixels around each sprite, filled with copies of its edge so filtering never bleeds


class SpriteRecipe:
    def __init__(self, name, width, height, border, draw):
        self.name, self.width, self.height, self.border, self.draw = name, width, height, border, draw


def recipes():
    out = []

    def add(name, width, height, border, draw):
        left, bottom, right, top = border
        if left + right > width or bottom + top > height:
            raise ValueError(f"{name}: borders larger than the sprite")
        out.append(SpriteRecipe(name, width, height, border, draw))

    sprites_ui.register(add)
    sprites_game.register(add)
    balls.register(add)
    names = [s.name for s in out]
    if len(set(names)) != len(names):
        raise ValueError("a sprite name is used twice")
    return out


RECIPES = recipes()


def render(index):
    recipe = RECIPES[index]
    canvas = Canvas(recipe.width, recipe.height)
    recipe.draw(canvas)
    canvas.bleed()
    return canvas.rgba8()


def pack(sizes):
    """Shelves: tallest sprites first, left to right; returns positions and the atlas height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], RECIPES[i].name))
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i][0] + 2 * GUTTER, sizes[i][1] + 2 * GUTTER
        if x + w > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x + GUTTER, y + GUTTER)
        x += w
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf:
        height *= 2
    return places, height


def blit(atlas, width, sprite, sw, sh, px, py):
    """Copies a sprite in and extends its edge pixels into the gutter around it."""
    for j in range(-GUTTER, sh + GUTTER):
        sj = min(max(j, 0), sh - 1)
        src = sprite[sj * sw * 4:(sj + 1) * sw * 4]
        left = src[0:4] * GUTTER
        right = src[-4:] * GUTTER
        row = left + src + right
        start = ((py + j) * width + px - GUTTER) * 4
        atlas[start:start + len(row)] = row


def build():
    with multiprocessing.get_context("fork").Pool() as pool:
        images = pool.map(render, range(len(RECIPES)))
    places, height = pack([(s.width, s.height) for s in RECIPES])
    atlas = bytearray(ATLAS_WIDTH * height * 4)
    for recipe, image, (x, y) in zip(RECIPES, images, places):
        blit(atlas, ATLAS_WIDTH, image, recipe.width, recipe.height, x, y)
    entries = []
    for recipe, (x, y) in sorted(zip(RECIPES, places), key=lambda p: p[0].name):
        entry = {"name": recipe.name, "rect": [x, y, recipe.width, recipe.height]}
        if any(recipe.border):
            entry["border"] = list(recipe.border)
        entries.append(entry)
    index = {"image": "atlas.png", "width": ATLAS_WIDTH, "height": height, "pixelsPerUnit": PIXELS_PER_UNIT}
    lines = ['{"image": "atlas.png", "width": %d, "height": %d, "pixelsPerUnit": %d,' %
             (ATLAS_WIDTH, height, PIXELS_PER_UNIT), ' "sprites": [']
    lines += ["  " + json.dumps(e) + ("," if k + 1 < len(entries) else "") for k, e in enumerate(entries)]
    lines += [" ]}", ""]
    text = "\n".join(lines)
    assert json.loads(text)["width"] == index["width"]
    return text, ATLAS_WIDTH, height, bytes(atlas)


def differing_sprites(index_text, width, have, want):
    """Names of sprites whose pixels differ by more than one step per channel."""
    bad = []
    for e in json.loads(index_text)["sprites"]:
        x, y, w, h = e["rect"]
        for j in range(y, y + h):
            a = have[(j * width + x) * 4:(j * width + x + w) * 4]
            b = want[(j * width + x) * 4:(j * width + x + w) * 4]
            if a != b and any(abs(p - q) > 1 for p, q in zip(a, b)):
                bad.append(e["name"])
                break
    return bad


def check(folder, index_text, width, height, pixels):
    index_file, image_file = folder / "atlas.json", folder / "atlas.png"
    if not index_file.exists() or not image_file.exists():
        print(f"check: {index_file} or {image_file} is missing; run tools/atlas/generate.py")
        return 1
    if index_file.read_text() != index_text:
        print(f"check: {index_file} differs from what the generator writes")
        return 1
    try:
        w, h, have = png.decode(image_file.read_bytes(), str(image_file))
    except (ValueError, zlib.error) as e:
        print(f"check: {image_file}: cannot read it ({e})")
        return 1
    if (w, h) != (width, height):
        print(f"check: {image_file} is {w} x {h}, the generator draws {width} x {height}")
        return 1
    bad = differing_sprites(index_text, width, have, pixels)
    if bad:
        print(f"check: {image_file} differs in {len(bad)} sprites: {', '.join(bad[:8])}")
        return 1
    print(f"check: {len(json.loads(index_text)['sprites'])} sprites match")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed atlas")
    parser.add_argument("--out", type=Path, help="folder to write into or check instead of assets/UI")
    args = parser.parse_args()
    index_text, width, height, pixels = build()
    out = args.out or OUT
    if args.check:
        return check(out, index_text, width, height, pixels)
    out.mkdir(parents=True, exist_ok=True)
    (out / "atlas.json").write_text(index_text)
    (out / "atlas.png").write_bytes(png.encode(width, height, pixels))
    print(f"wrote {len(RECIPES)} sprites into {out / 'atlas.png'} ({width} x {height})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
