#!/usr/bin/env python3
"""Writes the speed-up pick-up and the four music stave segments of the piano look.

    python3 tools/props/generate.py          write the assets
    python3 tools/props/generate.py --check  fail when the assets differ from what this script writes

The pick-up is a glowing ball with a downward chevron, a trigger tagged "AccProp" around it. A stave
segment is a ring of stave lines 9 units tall around the column with 14 note heads set around it, each
at its own height, so the four segments read as four bars of one tune.
"""
import json
import math
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pieces"))
from geometry import STAVE_HEIGHT, STAVE_RADIUS  # noqa: E402  the stave's measures, shared with the game

NOTES = 14
# Note heights (steps of the stave, 0 the lowest line) of the four bars.
BARS = [
    [2, 3, 4, 5, 6, 5, 4, 3, 2, 4, 6, 7, 6, 4],
    [1, 3, 5, 3, 1, 2, 4, 6, 4, 2, 3, 5, 7, 5],
    [7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 6],
    [4, 4, 5, 6, 6, 5, 4, 3, 2, 2, 3, 4, 4, 3],
]


def note(i, step):
    yaw = 360.0 * i / NOTES
    a = math.radians(yaw)
    y = 1.0 + step * 0.95
    return {
        "name": "note_%02d" % i,
        "position": [round(STAVE_RADIUS * math.sin(a), 4), round(y, 4), round(STAVE_RADIUS * math.cos(a), 4)],
        "rotation": [0, round(yaw, 4), 0],
        "scale": [1, 1, 1],
        "components": [{"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": 0.42, "segments": 16},
                        "material": "Stave_Note"}],
    }


def stave(name, bar):
    # The notes are the segment's children, in order (the segment takes them as its note list).
    return {
        "name": name,
        "components": [
            {"type": "StaveEntity"},
            {"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": STAVE_RADIUS - 0.05,
                                              "height": STAVE_HEIGHT, "segments": 48},
             "material": "Stave"}],
        "children": [note(i, step) for i, step in enumerate(bar)],
    }


def chevron_arm(name, x, angle):
    return {"name": name, "tag": "AccProp", "position": [x, -0.25, -0.95], "rotation": [0, 0, angle],
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [0.28, 1.0, 0.2]},
                            "material": "Prop_Acc_Arrow"}]}


def acc_prop():
    return {
        "name": "AccProp",
        "tag": "AccProp",
        "components": [{"type": "SphereCollider", "radius": 1.7, "isTrigger": True},
                       {"type": "AccProp"}],
        "children": [
            {"name": "core", "tag": "AccProp", "components": [
                {"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": 1.0, "segments": 24},
                 "material": "Prop_Acc"}]},
            {"name": "glow", "tag": "AccProp", "position": [0, 0, 0.4], "components": [
                {"type": "MeshRenderer", "mesh": {"shape": "quad", "size": [4.2, 4.2]},
                 "material": "Prop_Acc_Glow"}]},
            chevron_arm("arrow_left", -0.22, -40),
            chevron_arm("arrow_right", 0.22, 40),
        ],
    }


def files():
    out = {os.path.join("PoolManager", "Prop", "AccProp.json"): acc_prop()}
    for i, bar in enumerate(BARS):
        name = "cylinder_stave" + ("" if i == 0 else str(i))
        out[os.path.join("PoolManager", "Note", name + ".json")] = stave(name, bar)
    return {path: json.dumps(tree, indent=1) + "\n" for path, tree in out.items()}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in files().items():
        full = os.path.join(ASSETS, path)
        if check:
            if not os.path.exists(full) or open(full).read() != text:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    if stale:
        print("out of date (run tools/props/generate.py): " + ", ".join(stale))
        return 1
    print("%d prop and stave assets %s" % (len(files()), "match" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
