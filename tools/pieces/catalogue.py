"""Which designs go into which folder, and under which asset names.

Every asset name is unique across all these folders: the platform pool keys instances by name alone.
"""

from dataclasses import dataclass

import prefab
from designs import BANDS, FIRST_RING, GOAL_SEGMENTS, SPEEDS
from pattern import mirrored, parse

PIANO_ROOT = "Platforms/_17Platform_Piano_new_new/"
NEON_ROOT = "Platforms/Platform_AsQV_Neon_190202/"
BUSUI_ROOT = "Platforms/Platform_AsQV_Neon_190202 busui/"
TEMP = "Platforms/TempPlatforms/"
FIXED = "Platforms/FixedHeightCylinders/"

BAND_FOLDERS = [("start", "1begin"), ("easy", "2easy"), ("normal", "3normal"), ("hard", "4hard"),
                ("veryhard", "5veryhard")]
SET_BANDS = ["start", "easy", "normal", "hard"]  # new sets: folders 1..4
SET_SIZE = 8
PIANO_BAND_SIZE = 6  # the piano root's band folders are preloaded, only "5veryhard/" is drawn from
SPECIAL_SIZE = 6
COLUMN_HEIGHTS = [15, 16, 17, 18]
FIXED_HEIGHTS = [150, 160, 170, 175, 180]


@dataclass
class Piece:
    path: str  # resource path: folder + asset name
    band: str  # the band whose rules the design follows ("" for non-ring assets)
    ring: object  # the parsed ring, or None
    data: dict  # the prefab object


def ring_piece(folder, name, band, text, look, start=0.0):
    ring = parse(text, start, SPEEDS[band])
    return Piece(folder + name, band, ring, prefab.piece(name, ring, look))


def piano_root():
    out = []
    for band, folder in BAND_FOLDERS:
        table = BANDS[band]
        short = folder[1:]
        count = len(table) if band == "veryhard" else PIANO_BAND_SIZE
        for i, text in enumerate(table[:count]):
            out.append(ring_piece(PIANO_ROOT + folder + "/", f"piano_{short}_{i + 1:02d}", band, text,
                                  prefab.FULL))
        # Special pieces are preloaded, never placed: the band's last designs laid the other way round.
        for i, text in enumerate(table[-SPECIAL_SIZE:]):
            out.append(ring_piece(PIANO_ROOT + folder + "_special/", f"piano_{short}_bonus_{i + 1:02d}",
                                  band, mirrored(text), prefab.FULL))
    text, start = FIRST_RING
    out.append(ring_piece(PIANO_ROOT + "zStart/", "piano_start", "start", text, prefab.FULL, start))
    out.append(Piece(PIANO_ROOT + "zSuccess/piano_success", "", None,
                     prefab.goal_piece("piano_success", GOAL_SEGMENTS, prefab.FULL)))
    for h in COLUMN_HEIGHTS:
        name = f"piano_column_{h}"
        out.append(Piece(PIANO_ROOT + "zCylinder/" + name, "", None, prefab.background_column(name, h)))
    return out


def new_sets(root, prefix, look):
    out = []
    for set_no in (1, 2):
        for folder_no, band in enumerate(SET_BANDS, start=1):
            designs = BANDS[band][(set_no - 1) * SET_SIZE:set_no * SET_SIZE]
            for i, text in enumerate(designs):
                name = f"{prefix}_{set_no}_{band}_{i + 1:02d}"
                out.append(ring_piece(f"{root}{set_no}/{folder_no}/", name, band, text, look))
    return out


def tower_parts():
    out = [Piece(TEMP + "triggerplatform", "", None, prefab.trigger_ring("triggerplatform", 16)),
           Piece(TEMP + "triggerplatform1", "", None, prefab.trigger_ring("triggerplatform1", 8)),
           Piece(TEMP + "YH_ZhuZi", "", None, prefab.pillar())]
    for h in FIXED_HEIGHTS:
        name = f"zhuzi_{h}"
        out.append(Piece(FIXED + name, "", None, prefab.fixed_column(name, h / 10)))
    return out


def theme_roots():
    """The piece roots of the other themes, one module each under themes/, in file name order."""
    import importlib
    from pathlib import Path
    out = []
    for module in sorted(Path(__file__).parent.glob("themes/[!_]*.py")):
        out += importlib.import_module(f"themes.{module.stem}").pieces()
    return out


def everything():
    return (piano_root() + new_sets(NEON_ROOT, "neon", prefab.FULL) + new_sets(BUSUI_ROOT, "busui", prefab.LITE)
            + tower_parts() + theme_roots())
