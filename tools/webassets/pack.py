#!/usr/bin/env python3
"""Makes the browser build's copy of assets/: the same files, smaller to download.

    tools/webassets/pack.py SOURCE OUT     write OUT (replaced whole) from the asset folder SOURCE

- JSON files are written without the spaces and line breaks that make them readable: the same values,
  so the game reads the same documents.
- The UI atlas image is drawn at half its size (each pixel the average of four, weighted by how much
  each shows), which its index says with "imageScale": 0.5; sprites keep their rects and their size on
  screen, with half the detail (as sharp as the original on a screen of one pixel per canvas unit, the
  desktop window's, softer on a phone's). It is then reduced to a palette of 256 colours with dithering
  (pngquant), the sliced sprites without it (palette.py says why), and packed tighter (zopflipng).
  A palette image keeps one colour for all see-through pixels, so its index gets "bleed": the game
  gives the pixels around each sprite the sprite's colour again when it reads the image, as
  tools/atlas/generate.py does before it saves (engine/render/ImageBleed.h).
- Notes for people (README.md) are left out; licences stay with what they cover.

pngquant and zopflipng come from Debian's pngquant and zopfli packages (scripts/setup installs them).
"""

import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # leave no cache beside the tools
sys.path[:0] = [str(HERE), str(HERE.parent / "atlas")]

import palette  # noqa: E402
import png  # noqa: E402  (the atlas tool's RGBA reader)

# The rings of colour the atlas tool bleeds around each sprite (tools/atlas/raster.py, Canvas.bleed).
ATLAS_BLEED = 2
# The browser's atlas image has one pixel for every 2 x 2 of the drawing: 37 % of the bytes of the
# full-size palette image (68 KB instead of 185 KB), the largest file of the download before it.
ATLAS_SHRINK = 2
LEFT_OUT = {"README.md"}


def refuse_constant(name):
    raise ValueError(f"{name} is not JSON")


def compact_json(text, name):
    try:
        value = json.loads(text, parse_constant=refuse_constant)
    except ValueError as e:
        raise SystemExit(f"pack: {name}: {e}")
    return value, json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def run(tool, *args):
    try:
        subprocess.run([tool, *args], check=True, stdout=subprocess.DEVNULL)
    except FileNotFoundError:
        raise SystemExit(f"pack: {tool} is missing (scripts/setup installs it)")
    except subprocess.CalledProcessError as e:
        raise SystemExit(f"pack: {tool} failed on {args[-1]} (exit {e.returncode})")


def shrink(width, height, rgba, factor):
    """The image with one pixel for every factor x factor block (the edge blocks cut short): alpha is the
    block's mean, colour the mean weighted by alpha, so see-through pixels lend no colour."""
    w, h = -(-width // factor), -(-height // factor)
    out = bytearray(w * h * 4)
    for y in range(h):
        rows = range(y * factor, min((y + 1) * factor, height))
        for x in range(w):
            cols = range(x * factor, min((x + 1) * factor, width))
            sums, alpha = [0, 0, 0], 0
            for j in rows:
                for i in cols:
                    k = 4 * (j * width + i)
                    a = rgba[k + 3]
                    alpha += a
                    for c in range(3):
                        sums[c] += rgba[k + c] * a
            o = 4 * (y * w + x)
            if alpha:
                out[o:o + 3] = bytes((s + alpha // 2) // alpha for s in sums)
            count = len(rows) * len(cols)
            out[o + 3] = (alpha + count // 2) // count
    return w, h, bytes(out)


def palette_atlas(source, index, out):
    """The atlas image shrunk and in 256 colours: dithered, but the sliced sprites (and the gutter around
    them, which filtering reads) in their nearest colours, see palette.py."""
    w, h, rgba = png.decode(source.read_bytes(), str(source))
    w, h, rgba = shrink(w, h, rgba, ATLAS_SHRINK)
    small = out.with_suffix(".small.png")
    small.write_bytes(png.encode(w, h, rgba))
    quantised = out.with_suffix(".quantised.png")
    run("pngquant", "256", "--speed", "1", "--strip", "--force", "--output", str(quantised), str(small))
    small.unlink()
    width, height, colours, indices = palette.decode(quantised.read_bytes(), str(quantised))
    if (w, h) != (width, height):
        raise SystemExit(f"pack: pngquant changed the size of {source}")
    gutter = ATLAS_BLEED
    rects = []
    for x, y, sw, sh in (s["rect"] for s in index["sprites"] if any(s.get("border", []))):
        left, top = max((x - gutter) // ATLAS_SHRINK, 0), max((y - gutter) // ATLAS_SHRINK, 0)
        right = min(-(-(x + sw + gutter) // ATLAS_SHRINK), width)
        bottom = min(-(-(y + sh + gutter) // ATLAS_SHRINK), height)
        rects.append((left, top, right - left, bottom - top))
    palette.undither(width, colours, indices, rgba, rects)
    quantised.write_bytes(palette.encode(width, height, colours, indices))
    run("zopflipng", "-y", str(quantised), str(out))
    quantised.unlink()


def is_atlas_index(value):
    return isinstance(value, dict) and isinstance(value.get("image"), str) and "sprites" in value


def pack(source, out):
    atlas_images = {}  # image file -> its index
    for file in sorted(source.rglob("*")):
        if not file.is_file() or file.name in LEFT_OUT:
            continue
        target = out / file.relative_to(source)
        target.parent.mkdir(parents=True, exist_ok=True)
        if file.suffix == ".json":
            value, text = compact_json(file.read_text(encoding="utf-8"), file)
            if is_atlas_index(value):
                atlas_images[file.parent / value["image"]] = dict(value)
                value["imageScale"] = 1 / ATLAS_SHRINK
                value["bleed"] = -(-ATLAS_BLEED // ATLAS_SHRINK)
                text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
            target.write_text(text, encoding="utf-8")
    for file in sorted(source.rglob("*")):
        if not file.is_file() or file.suffix == ".json" or file.name in LEFT_OUT:
            continue
        target = out / file.relative_to(source)
        if file in atlas_images:
            palette_atlas(file, atlas_images[file], target)
        else:
            shutil.copyfile(file, target)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().split("\n\n")[1].strip())
        return 2
    source, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    if not source.is_dir():
        print(f"pack: {source} is not a folder")
        return 1
    fresh = out.with_name(out.name + ".new")
    shutil.rmtree(fresh, ignore_errors=True)
    pack(source, fresh)
    shutil.rmtree(out, ignore_errors=True)
    fresh.rename(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
