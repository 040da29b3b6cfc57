#!/usr/bin/env python3
"""Makes the browser build's copy of assets/: the same files, smaller to download.

    tools/webassets/pack.py SOURCE OUT     write OUT (replaced whole) from the asset folder SOURCE

- JSON files are written without the spaces and line breaks that make them readable: the same values,
  so the game reads the same documents.
- The UI atlas image is reduced to a palette of 256 colours with dithering (pngquant), the sliced
  sprites without it (palette.py says why), then packed tighter (zopflipng). A palette image keeps one colour for all see-through pixels, so its index gets
  "bleed": the game gives the pixels around each sprite the sprite's colour again when it reads the
  image, as tools/atlas/generate.py does before it saves (engine/render/ImageBleed.h).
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


def palette_atlas(source, index, out):
    """The atlas image in 256 colours: dithered, but the sliced sprites (and the gutter around them, which
    filtering reads) in their nearest colours, see palette.py."""
    quantised = out.with_suffix(".quantised.png")
    run("pngquant", "256", "--speed", "1", "--strip", "--force", "--output", str(quantised), str(source))
    width, height, colours, indices = palette.decode(quantised.read_bytes(), str(quantised))
    w, h, rgba = png.decode(source.read_bytes(), str(source))
    if (w, h) != (width, height):
        raise SystemExit(f"pack: pngquant changed the size of {source}")
    gutter = ATLAS_BLEED
    rects = [(x - gutter, y - gutter, sw + 2 * gutter, sh + 2 * gutter)
             for x, y, sw, sh in (s["rect"] for s in index["sprites"] if any(s.get("border", [])))]
    rects = [(max(x, 0), max(y, 0), min(sw, width - max(x, 0)), min(sh, height - max(y, 0)))
             for x, y, sw, sh in rects]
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
                value["bleed"] = ATLAS_BLEED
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
