#!/usr/bin/env python3
"""The ball models under assets/Ball/, one per `prefab` of the skin table and one per theme ball: a sphere of the ball's radius in
its icon's colours (tools/atlas/balls.py) with the parts of its family (bands, spikes, rings, patches,
emblems), the model's BallEntity settings (squash, swing, trail, fire tiers, death effect, light points) and
its hot look (BallChangeColor with the red ball material).

    python3 tools/balls/generate.py           write the models
    python3 tools/balls/generate.py --check   fail when a model differs from what this would write
"""

import csv
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Ball")
sys.path.insert(0, os.path.join(ROOT, "tools", "atlas"))
sys.path.insert(0, os.path.join(ROOT, "tools", "pieces"))
from balls import BASIC  # noqa: E402  the plain balls' colours, shared with their icons
from geometry import BALL_RADIUS as R  # noqa: E402  the ball's radius in the scene
MATERIAL = "Ball_Skin"
RED_MATERIAL = "Ball_Red"  # the hot look every part of a model takes on a streak and a win

# BallTrail.TrailType, BallDead.DeadEffectType
BLUE, GREEN, BROWN, PS_YELLOW, CHEESE, BROWN_BROWN, NO_TRAIL = 0, 1, 2, 3, 4, 5, -1
POP, BOMB, SKULL, MUD = 0, 1, 2, 3


def rgb(hexcolour, alpha=1.0):
    return [round(int(hexcolour[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


def part(name, mesh, colour, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    node = {"name": name, "components": [{"type": "MeshRenderer", "mesh": mesh, "material": MATERIAL,
                                          "color": rgb(colour)}]}
    if any(position):
        node["position"] = [round(v, 4) for v in position]
    if any(rotation):
        node["rotation"] = [round(v, 3) for v in rotation]
    if tuple(scale) != (1, 1, 1):
        node["scale"] = [round(v, 4) for v in scale]
    return node


def sphere(colour, radius=R, **kw):
    return part("Body", {"shape": "sphere", "radius": radius, "segments": 32}, colour, **kw)


def facing(direction):
    """Euler angles (x, y) that turn local +z to `direction`."""
    x, y, z = direction
    n = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / n, y / n, z / n
    return (-math.degrees(math.asin(y)), math.degrees(math.atan2(x, z)), 0)


def patch(name, colour, direction, size, depth=0.12, lift=0.0):
    """A flattened disc on the surface, looking out along `direction`."""
    n = math.sqrt(sum(c * c for c in direction))
    at = [c / n * (R - depth * 0.3 + lift) for c in direction]
    return part(name, {"shape": "sphere", "radius": 0.5, "segments": 16}, colour, position=at,
                rotation=facing(direction), scale=(size, size, depth))


def band(name, colour, rotation, height=0.16):
    """A stripe round a great circle, just outside the surface. The cylinder stands on its origin, so a
    holder turns it and the cylinder sits centred inside the holder."""
    inner = part("Ring", {"shape": "cylinder", "radius": R + 0.025, "height": height, "segments": 40}, colour,
                 position=(0, -height / 2, 0))
    holder = {"name": name, "children": [inner]}
    if any(rotation):
        holder["rotation"] = [round(v, 3) for v in rotation]
    return holder


def level_band(name, colour, y, height):
    """A stripe round the ball at height y (a circle of latitude)."""
    radius = math.sqrt(max(R * R - y * y, 0.01)) + 0.03
    return part(name, {"shape": "cylinder", "radius": radius, "height": height, "segments": 40}, colour,
                position=(0, y - height / 2, 0))


FRONT = (0, 0.25, -1)  # towards the camera, a little up


# The families. Each returns the model's parts and its BallEntity settings.

def plain(colour):
    return [sphere(colour)], {}


def candy(a, b):
    parts = [sphere(b)]
    for k in range(3):
        parts.append(band(f"Swirl{k}", a, (0, k * 60.0, 35.0), height=0.34))
    return parts, {"isPlayRotateAnima": True, "trailType": GREEN}


def sun(core, ray):
    parts = [sphere(core, radius=R * 0.92)]
    for k in range(12):
        a = k * 30.0
        rad = math.radians(a)
        parts.append(part(f"Ray{k}", {"shape": "box", "size": [0.26, 0.26, 0.26]}, ray,
                          position=(math.cos(rad) * 1.28, math.sin(rad) * 1.28, 0.0),
                          rotation=(0, 0, a + 45), scale=(1.6, 1.0, 0.6)))
    return parts, {"trailType": PS_YELLOW, "isYellowPoint": True}


def star_emblem(colour):
    parts = []
    for k in range(5):
        parts.append(part(f"StarArm{k}", {"shape": "box", "size": [0.2, 0.56, 0.1]}, colour,
                          position=(0, 0.2, -R - 0.01), rotation=(-10, 0, k * 72.0),
                          scale=(1, 1, 1)))
    return parts


def star(body, emblem="ffe14d"):
    return [sphere(body)] + star_emblem(emblem), {"isPlayRotateAnima": True, "isYellowPoint": True}


def fruit_orange():
    parts = [sphere("f7860f"),
             part("Stem", {"shape": "cylinder", "radius": 0.07, "height": 0.4, "segments": 8}, "7a4a1a",
                  position=(0, R - 0.1, 0)),
             patch("Leaf", "3fbf4a", (0.5, 1.0, -0.2), 0.55, depth=0.1, lift=0.15)]
    return parts, {"trailType": BROWN}


def fruit_melon():
    parts = [sphere("5fd06a")]
    for k in range(6):
        parts.append(band(f"Stripe{k}", "1f8a3a", (90.0, k * 30.0, 0), height=0.2))
    return parts, {"trailType": GREEN, "deadEffectType": MUD}


def planet(body, ring):
    parts = [sphere(body, radius=R * 0.9),
             part("Ring", {"shape": "ringSector", "innerRadius": 1.45, "outerRadius": 2.05, "angle": 360,
                           "thickness": 0.06}, ring, rotation=(-18, 0, 14))]
    return parts, {"isPlayRotateAnima": True, "trailType": BLUE}


def moon(body, crater):
    spots = [(-0.35, 0.2, -1), (0.4, -0.15, -1), (0.0, -0.55, -1), (0.45, 0.55, -0.8), (-0.7, -0.4, -0.6)]
    parts = [sphere(body)]
    parts += [patch(f"Crater{i}", crater, d, 0.42 - i * 0.04) for i, d in enumerate(spots)]
    return parts, {"trailType": BLUE, "isRabbitPoint": True}


def football():
    parts = [sphere("f6f7fa")]
    phi = (1 + math.sqrt(5)) / 2
    vertices = [(0, 1, phi), (0, -1, phi), (0, 1, -phi), (0, -1, -phi), (1, phi, 0), (-1, phi, 0),
                (1, -phi, 0), (-1, -phi, 0), (phi, 0, 1), (-phi, 0, 1), (phi, 0, -1), (-phi, 0, -1)]
    parts += [patch(f"Patch{i}", "22252c", v, 0.62) for i, v in enumerate(vertices)]
    return parts, {"isPlayRotateAnima": True, "trailType": BROWN, "deadEffectType": MUD}


def note_emblem(body):
    parts = [sphere(body),
             patch("NoteHead", "ffffff", (-0.22, -0.12, -1), 0.42, depth=0.1, lift=0.04),
             part("NoteStem", {"shape": "box", "size": [0.09, 0.62, 0.08]}, "ffffff",
                  position=(0.0, 0.26, -R - 0.0), rotation=(-12, 0, 0)),
             part("NoteFlag", {"shape": "box", "size": [0.3, 0.1, 0.08]}, "ffffff",
                  position=(0.12, 0.52, -R + 0.08), rotation=(-22, 0, -30))]
    return parts, {"isPlayRotateAnima": True, "trailType": CHEESE}


def fire(core, flame, tip):
    parts = [sphere(core)]
    # Tongues of flame rising from the top and the sides, the outer ones leaning out.
    for k, (x, h, lean) in enumerate([(-0.7, 1.5, 25), (0.0, 2.1, 0), (0.7, 1.5, -25), (-0.35, 1.3, 12),
                                      (0.35, 1.3, -12)]):
        parts.append(part(f"Flame{k}", {"shape": "sphere", "radius": 0.5, "segments": 16},
                          flame if k < 3 else tip, position=(x, 0.55 + h * 0.3, 0.2 if k < 3 else -0.1),
                          rotation=(0, 0, lean), scale=(0.6, h, 0.6)))
    return parts, {"trailType": PS_YELLOW, "speedUp01Type": 0, "speedUp02Type": 0, "speedUp03Type": 0,
                   "speedUp04Type": 0, "deadEffectType": BOMB}


def ice(body):
    parts = [sphere(body)]
    for k in range(3):
        parts.append(band(f"Frost{k}", "ffffff", (90.0, 0, k * 60.0), height=0.1))
    parts.append(patch("Core", "ffffff", FRONT, 0.3, depth=0.1, lift=0.02))
    return parts, {"trailType": BLUE, "isYellowPoint": False}


def gem(colour, light):
    parts = [part("Body", {"shape": "box", "size": [1.55, 1.55, 1.55]}, colour, rotation=(35.26, 45, 0)),
             part("Facet", {"shape": "box", "size": [0.9, 0.9, 0.9]}, light, position=(0, 0, -0.2),
                  rotation=(35.26, 45, 0))]
    return parts, {"isPlayScaleAnima": False, "isPlayRotateAnima": True, "trailType": CHEESE,
                   "isYellowPoint": True}


def flower(body, petals):
    parts = [sphere(body)]
    for k in range(6):
        a = math.radians(k * 60.0)
        d = (math.cos(a) * 0.42, 0.2 + math.sin(a) * 0.42, -1)
        parts.append(patch(f"Petal{k}", petals, d, 0.36, depth=0.1, lift=0.02))
    parts.append(patch("Heart", "ffd21f", FRONT, 0.3, depth=0.1, lift=0.04))
    return parts, {"isPlayRotateAnima": True, "trailType": GREEN}


def crown(gem_colour):
    parts = [sphere("ffc83a"), level_band("Rim", "e8a20f", 0.55, 0.14)]
    for k in range(5):
        a = math.radians(k * 72.0 + 90)
        parts.append(part(f"Spike{k}", {"shape": "box", "size": [0.3, 0.3, 0.3]}, "ffd95a",
                          position=(math.cos(a) * 0.62, 1.05, math.sin(a) * 0.62), rotation=(0, k * 72.0, 45)))
    parts.append(patch("Jewel", gem_colour, FRONT, 0.34, depth=0.14, lift=0.03))
    return parts, {"trailType": CHEESE, "isYellowPoint": True}


def rainbow(colours):
    parts = [sphere(colours[len(colours) // 2])]
    for k, colour in enumerate(colours):
        y = R * (0.85 - k * 1.7 / (len(colours) - 1))
        parts.append(level_band(f"Band{k}", colour, y, 0.36))
    return parts, {"isPlayRotateAnima": True, "trailType": PS_YELLOW, "speedUp01Type": 0, "speedUp02Type": 0}


def mystery():
    parts = [sphere("3a3f4c"),
             part("Hook", {"shape": "ringSector", "innerRadius": 0.2, "outerRadius": 0.34, "angle": 250,
                           "thickness": 0.08}, "e6e9f0", position=(0, 0.32, -R + 0.02), rotation=(-90, 0, 0)),
             part("Tail", {"shape": "box", "size": [0.12, 0.24, 0.08]}, "e6e9f0", position=(0, -0.08, -R + 0.04)),
             patch("Dot", "e6e9f0", (0, -0.38, -1), 0.16, depth=0.08, lift=0.03)]
    return parts, {"trailType": NO_TRAIL, "deadEffectType": SKULL}


def basketball():
    """An orange ball with the black seams of a basketball: the equator, a great circle through the poles
    that faces the camera, and two seams curving round the sides (circles about the left-right axis)."""
    parts = [sphere("e8661c"),
             band("SeamEquator", "1b1310", (0, 0, 0), height=0.1),
             band("SeamMeridian", "1b1310", (0, 0, 90.0), height=0.1)]
    for side, y in (("Left", 0.7), ("Right", -0.7)):
        curve = level_band(f"Seam{side}Ring", "1b1310", y, 0.1)
        parts.append({"name": f"Seam{side}", "rotation": [0, 0, 90.0], "children": [curve]})
    return parts, {"isPlayRotateAnima": True, "trailType": BROWN}


MODELS = {
    "Ball_Candy_01": lambda: candy("ff6fa8", "fff0f6"),
    "Ball_Candy_02": lambda: candy("35d6a6", "effff9"),
    "Ball_Sun_01": lambda: sun("ffb21f", "ffcf3a"),
    "Ball_Sun_02": lambda: sun("ff6a1f", "ff9a2a"),
    "Ball_Star_01": lambda: star("2f6bff"),
    "Ball_Star_02": lambda: star("7a3cff"),
    "Ball_Star_03": lambda: star("1d2240"),
    "Ball_Fruit_01": fruit_orange,
    "Ball_Fruit_02": fruit_melon,
    "Ball_Planet_01": lambda: planet("ffb35c", "fff0c8"),
    "Ball_Planet_02": lambda: planet("6fa8ff", "e2f0ff"),
    "Ball_Planet_03": lambda: planet("b28cff", "ffd6f5"),
    "Ball_Moon_01": lambda: moon("e9e4d2", "c9c2aa"),
    "Ball_Moon_02": lambda: moon("ffe9a8", "f0cf6a"),
    "Ball_Football_01": football,
    "Ball_Note_01": lambda: note_emblem("ff4fa0"),
    "Ball_Note_02": lambda: note_emblem("20b2aa"),
    "Ball_Fire_01": lambda: fire("e8281f", "ff5a1f", "ffe14d"),
    "Ball_Fire_02": lambda: fire("2448d8", "2f7bff", "c8f4ff"),
    "Ball_Ice_01": lambda: ice("9fe6ff"),
    "Ball_Ice_02": lambda: ice("c6d8ff"),
    "Ball_Gem_01": lambda: gem("ff3355", "ff9aab"),
    "Ball_Gem_02": lambda: gem("2ecc71", "a8f0c6"),
    "Ball_Gem_03": lambda: gem("3f7bff", "a9c4ff"),
    "Ball_Flower_01": lambda: flower("ff8fc0", "fff3a0"),
    "Ball_Flower_02": lambda: flower("8fd16a", "ffffff"),
    "Ball_Crown_01": lambda: crown("ff4b5c"),
    "Ball_Crown_02": lambda: crown("3fa9ff"),
    "Ball_Crown_03": lambda: crown("ffffff"),
    "Ball_Rainbow_01": lambda: rainbow(["ff4b4b", "ff9f1c", "ffe03a", "4cd964", "3fa9ff", "8e5bff"]),
    "Ball_Rainbow_02": lambda: rainbow(["ffb3c7", "ffd6a5", "fdffb6", "caffbf", "9bf6ff", "bdb2ff"]),
    "Ball_Mystery_01": mystery,
}
for i, colour in enumerate(BASIC, start=1):
    MODELS[f"Ball_Basic_{i:02d}"] = (lambda c: lambda: plain(c))(colour)

# The balls themes play with that are no skin of the table (ThemeBallModel shows them).
THEME_MODELS = {
    "Ball_BasketBall_01": basketball,
}
MODELS.update(THEME_MODELS)

# What every model has unless its family says otherwise: it squashes on a bounce, the blue trail, every
# tier of the streak's fire, the plain pop on death, no light points.
DEFAULTS = {"isPlayScaleAnima": True, "isPlayRotateAnima": False, "trailType": BLUE, "speedUp01Type": 0,
            "speedUp02Type": 0, "speedUp03Type": 0, "speedUp04Type": 0, "deadEffectType": POP,
            "isYellowPoint": False, "isRabbitPoint": False}


def model(name):
    parts, settings = MODELS[name]()
    entity = {"type": "BallEntity"}
    entity.update(DEFAULTS)
    entity.update(settings)
    # The hot look: every renderer of the model turns red and gets its own colour back afterwards.
    entity["ballChangeColor"] = {"ref": "", "component": "BallChangeColor"}
    hot = {"type": "BallChangeColor", "redMat": RED_MATERIAL}
    return {"name": name, "components": [entity, hot], "children": parts}


def prefabs_of_the_skin_table():
    with open(os.path.join(ROOT, "assets", "Data", "Skin.csv"), newline="") as f:
        rows = [r for r in csv.reader(f) if r and r[0] == "*"]
    header = rows[0]
    return sorted({dict(zip(header, r))["prefab"] for r in rows[1:]})


def main():
    check = "--check" in sys.argv[1:]
    names = prefabs_of_the_skin_table()
    missing = [n for n in names if n not in MODELS]
    if missing:
        sys.exit("no model for: " + ", ".join(missing))
    names += sorted(THEME_MODELS)
    wrong = []
    os.makedirs(OUT, exist_ok=True)
    for name in names:
        text = json.dumps(model(name), indent=1) + "\n"
        path = os.path.join(OUT, name + ".json")
        if check:
            if not os.path.exists(path) or open(path).read() != text:
                wrong.append(name)
        else:
            with open(path, "w") as f:
                f.write(text)
    if check and wrong:
        sys.exit("models differ from the generator: " + ", ".join(wrong))
    print(f"{len(names)} ball models {'match the generator' if check else 'written'}")


if __name__ == "__main__":
    main()
