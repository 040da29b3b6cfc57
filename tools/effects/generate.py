#!/usr/bin/env python3
"""Writes Ringfall's hit and break effects under assets/PoolManager/ from the tables below.

    tools/effects/generate.py            write the effect prefabs (and remove stale ones in its folders)
    tools/effects/generate.py --check    exit 1 unless the committed effects match what it would write

Each effect is a prefab of particle systems (engine ParticleRenderer, drawn with the effect materials
"Effect_Spark", "Effect_Ring" and "Effect_Decal" of game/theme/EffectMaterials) and, for the drop effects,
the splash mark a bounce leaves (a quad with `DropDecals`). How each is laid when it plays:

- Drop effects are turned -90 degrees about x by the ball: their +z points up and their x-y plane lies on
  the key. The piano has five of them, one per colour set of the scene; a theme has one of its own
  (DropEffect). A theme whose bounces place it unturned (the basketball court) has it authored with +y up
  (`laid_unturned`), so its mark lies flat all the same.
- The shock burst, the cut flash and the ripple are placed at the ball (or the piece) unturned: +z runs
  away from the camera.
- The break effects show in the interface layer (layer 10), 60 units in front of its camera, turned -90
  degrees about x.
- The goal burst sits in the net, its +z up; the success burst hangs in front of the main camera.

The output depends on nothing but the tables, so two runs write the same bytes.
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # leave no cache beside the tool
sys.path.insert(0, str(HERE.parent / "pieces"))
sys.path.insert(0, str(HERE))

import generated  # noqa: E402
import jsonfmt  # noqa: E402
from particles import FADE, WHITE, in_ui_layer, particles, shock_burst  # noqa: E402

PIANO = "PoolManager/5 Effect_Piano/"
BASKETBALL = "PoolManager/2 Effect_BasketBall/"

# One per colour set, in the sets' order: the splash marks and droplets of a bounce.
DROP_COLOURS = [
    [1.0, 0.78, 0.35],  # gold on midnight blue
    [0.35, 0.9, 1.0],   # aqua
    [1.0, 0.45, 0.72],  # pink
    [0.5, 1.0, 0.62],   # mint
    [0.72, 0.52, 1.0],  # violet
]


def drop_effect(index, colour):
    seed = 100 + index * 10
    decal = {"name": "Decal", "position": [0, 0, 0.02],
             "components": [{"type": "MeshRenderer", "mesh": {"shape": "quad", "size": [3.4, 3.4]},
                             "material": "Effect_Decal"},
                            {"type": "DropDecals", "oriColor": colour + [0.85]}]}
    return {"name": f"DropEffect_New_{index:02d}", "children": [
        decal,
        particles("Glow", seed, colour, burstCount=1, startSpeed=0, startSize=4.5, endSizeScale=1.6,
                  startLifetime=0.28),
        particles("Splash", seed + 1, colour, burstCount=14, startSpeed=11, spreadAngle=70, startSize=0.5,
                  endSizeScale=0.3, startLifetime=0.5, gravityModifier=3.5),
    ]}


def shock_effect():
    return shock_burst(200, [1, 0.9, 0.7], [1, 0.62, 0.35], [1, 0.5, 0.2], flash_size=11, wave_size=3, wave_end=7,
                       spray_name="Burst", spray_count=40, spray_speed=30, spray_size=1.0, spray_end=0.2,
                       spray_life=0.55, lifetimeColorEnd=[1, 0.3, 0.2, 0])


def cut_effect():
    """A ring of light round the ball as it cuts through a ring, and a few sparks. A ring, not a filled
    flash: every pass of a streak shows one at the ball, and a disc the size of six balls washed the ball's
    streak fire out to white."""
    return {"name": "CutEffect", "children": [
        particles("Flash", 210, [0.8, 0.95, 1, 0.7], material="Effect_Ring", burstCount=1, startSpeed=0,
                  startSize=2.6, endSizeScale=1.8, startLifetime=0.2),
        particles("Sparks", 211, [0.75, 0.9, 1], burstCount=14, startSpeed=16, spreadAngle=180,
                  startSize=0.4, endSizeScale=0.2, startLifetime=0.35),
    ]}


def break_effect(name, super_break):
    count, colour = (56, [1, 0.82, 0.4]) if super_break else (28, [1, 1, 1])
    children = [
        particles("Shards", 220 + super_break, colour, burstCount=count, startSpeed=38, spreadAngle=80,
                  startSize=1.8, endSizeScale=0.4, startLifetime=0.9, gravityModifier=6),
    ]
    if super_break:
        children.insert(0, particles("Flash", 225, [1, 0.9, 0.6], burstCount=1, startSpeed=0, startSize=24,
                                     endSizeScale=0.3, startLifetime=0.3))
    return in_ui_layer({"name": name, "children": children})


def ripple():
    return {"name": "PlatformEffect", "children": [
        particles("Ripple", 230, [1, 1, 1, 0.8], material="Effect_Ring", burstCount=1, startSpeed=0,
                  startSize=2, endSizeScale=4, startLifetime=0.4),
    ]}


def goal_effect():
    colours = [[1, 0.8, 0.3], [1, 0.4, 0.6], [0.4, 0.85, 1]]
    return {"name": "GoalEffect", "children": [
        particles(f"Confetti{k + 1}", 240 + k, c, burstCount=14, startSpeed=18, spreadAngle=45, startSize=0.5,
                  startLifetime=1.2, gravityModifier=2)
        for k, c in enumerate(colours)
    ]}


def success_effect():
    """Two confetti cannons low on the screen shooting up and in, and a burst of stars at the top."""
    colours = [[1, 0.8, 0.3], [1, 0.42, 0.65], [0.4, 0.85, 1]]
    children = []
    for side, x, yaw in (("Left", -6, 28), ("Right", 6, -28)):
        for k, c in enumerate(colours):
            child = particles(f"{side}{k + 1}", 250 + len(children), c, burstCount=22, startSpeed=24,
                              spreadAngle=18, startSize=0.45, startLifetime=1.8, gravityModifier=2.2)
            child["position"] = [x, -10, 0]
            child["rotation"] = [-62, yaw, 0]
            children.append(child)
    stars = particles("Stars", 270, [1, 0.95, 0.7], burstCount=30, startSpeed=9, spreadAngle=180,
                      startSize=0.6, endSizeScale=0.2, startLifetime=1.4, gravityModifier=0.6)
    stars["position"] = [0, 5, 0]
    children.append(stars)
    return {"name": "SuccessEffect", "position": [0, -1, 25],
            "components": [{"type": "SuccessEffect"}], "children": children}


# The effects a theme brings in its own folder (the paths its catalogue record gives).
THEMED = {"BreakEffect", "SuperBreakEffect", "PlatformEffect", "ShockEffect", "DropEffect"}


def theme_effects():
    """(folder, name -> prefab) of every theme module under themes/, in file name order."""
    import importlib
    out = []
    for module in sorted((HERE / "themes").glob("[!_]*.py")):
        theme = importlib.import_module(f"themes.{module.stem}")
        out.append((theme.FOLDER, theme.effects()))
    return out


def build():
    """Every generated file: resource path + '.json' -> text."""
    prefabs = {PIANO + f"DropEffect_New_{k + 1:02d}": drop_effect(k + 1, c) for k, c in enumerate(DROP_COLOURS)}
    prefabs[PIANO + "ShockEffect"] = shock_effect()
    prefabs[PIANO + "CutEffect"] = cut_effect()
    prefabs[PIANO + "BreakEffect"] = break_effect("BreakEffect", False)
    prefabs[PIANO + "SuperBreakEffect"] = break_effect("SuperBreakEffect", True)
    prefabs[PIANO + "PlatformEffect"] = ripple()
    prefabs[PIANO + "SuccessEffect"] = success_effect()
    prefabs[BASKETBALL + "GoalEffect"] = goal_effect()
    fixed = {path.rsplit("/", 1)[1] for path in prefabs} - THEMED
    for folder, effects in theme_effects():
        for name, prefab in effects.items():
            # A theme's effect replaces the piano's of that name; any other name would meet the piano
            # folder's in the pool, which keys effects by asset name alone.
            assert name in THEMED or name not in fixed, f"{folder}{name}: the name of an effect every theme uses"
            prefabs[folder + name] = prefab
    for path, prefab in prefabs.items():
        assert prefab["name"] == path.rsplit("/", 1)[1], path
    return {path + ".json": jsonfmt.dumps(prefab) for path, prefab in prefabs.items()}


def owned_folders(files):
    return sorted({str(Path(rel).parent) for rel in files})


def stale(files, assets):
    return [f.relative_to(assets).as_posix()
            for folder in owned_folders(files)
            for f in sorted((assets / folder).glob("*.json"))
            if f.relative_to(assets).as_posix() not in files]


def write(files, assets):
    generated.write(files, assets, stale(files, assets),
                    lambda changed: f"{len(files)} effects in {len(owned_folders(files))} folders, {changed} written")


def check(files, assets):
    return generated.check(files, assets, stale(files, assets), "tools/effects/generate.py", "effects")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--assets", type=Path, default=HERE.parent.parent / "assets",
                        help="asset folder (default: the repository's assets/)")
    args = parser.parse_args()
    files = build()
    if args.check:
        return check(files, args.assets)
    write(files, args.assets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
