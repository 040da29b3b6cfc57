#!/usr/bin/env python3
"""Writes Ringfall's ring pieces and tower parts under assets/Platforms/ from the design tables.

    tools/pieces/generate.py            write the assets (and remove stale ones in the folders it owns)
    tools/pieces/generate.py --check    exit 1 unless the committed assets match what it would write

The output depends on nothing but the tables, so two runs write the same bytes.
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # leave no cache beside the tool
sys.path.insert(0, str(HERE))

import catalogue  # noqa: E402
import generated  # noqa: E402
import jsonfmt  # noqa: E402
from designs import FIRST_RING  # noqa: E402
from geometry import BALL_HALF_ANGLE, BALL_YAW, MIN_GAP, covered  # noqa: E402
from validate import DesignError, check_ring  # noqa: E402

FIRST_RING_MARGIN = 20.0  # degrees of keys the first ring keeps on each side of the ball


def check_first_ring(piece):
    ring = piece.ring
    if any(s.kind != "key" or s.motion for s in ring.segments):
        raise DesignError("the first ring must be plain keys")
    half = BALL_HALF_ANGLE + FIRST_RING_MARGIN
    keys = covered([s.sweep() for s in ring.segments])
    lo, hi = BALL_YAW - half, BALL_YAW + half
    if not any(s <= lo + 1e-6 and hi <= e + 1e-6 for s, e in keys):
        raise DesignError("the first ring's gap is too close to the ball")


def build():
    """Every generated file: resource path + '.json' -> text."""
    files = {}
    names = {}
    for p in catalogue.everything():
        name = p.path.rsplit("/", 1)[1]
        if name in names:
            raise DesignError(f"asset name {name} is used twice ({names[name]}, {p.path})")
        names[name] = p.path
        try:
            if "/zStart/" in p.path:
                check_first_ring(p)
            elif p.ring is not None:
                check_ring(p.band, p.ring)
        except (DesignError, ValueError) as e:
            raise DesignError(f"{p.path}: {e}") from e
        files[p.path + ".json"] = jsonfmt.dumps(p.data)
    return files


def owned_folders(files):
    return sorted({str(Path(rel).parent) for rel in files})


def stale(files, assets):
    out = []
    for folder in owned_folders(files):
        for f in sorted((assets / folder).glob("*.json")):
            rel = f.relative_to(assets).as_posix()
            if rel not in files:
                out.append(rel)
    return out


def write(files, assets):
    generated.write(files, assets, stale(files, assets),
                    lambda changed: f"{len(files)} assets in {len(owned_folders(files))} folders, {changed} written")


def check(files, assets):
    return generated.check(files, assets, stale(files, assets), "tools/pieces/generate.py", "assets")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--assets", type=Path, default=HERE.parent.parent / "assets",
                        help="asset folder (default: the repository's assets/)")
    args = parser.parse_args()
    try:
        files = build()
    except DesignError as e:
        print(f"generate: {e}", file=sys.stderr)
        return 2
    print(f"smallest gap a ball may drop through: {MIN_GAP:.2f} degrees; first ring {FIRST_RING[0]!r}")
    if args.check:
        return check(files, args.assets)
    write(files, args.assets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
